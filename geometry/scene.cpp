#include "geometry/scene.h"

#include <cmath>

namespace geometry {

void Scene::PlaceAandB(int protosimio, int deyterosimio, int allagigonias) {
    // Only the two fractions are single precision (70 gives 0.699999988); the geometry is double.
    const double a = static_cast<float>(protosimio) / 100.0f;
    const double b = static_cast<float>(deyterosimio) / 100.0f;
    initialAngle = allagigonias;
    ay = std::sin(Radians(initialAngle)) * (a * radius);
    ax = std::cos(Radians(initialAngle)) * (a * radius);
    bx = b * radius;
    by = 0;
}

void Scene::AddReflectionPoint(double t) {
    if (pointCount == kMaxReflectionPoints)
        return;
    point[++pointCount] = {radius * std::cos(t), radius * std::sin(t), t, DoubleReflectionAt(t)};
}

void Scene::SetUnits() { radius = 10; }

Scene& TheScene() {
    static Scene scene;
    return scene;
}

} // namespace geometry
