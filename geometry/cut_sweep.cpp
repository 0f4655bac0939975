#include "geometry/cut_sweep.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace geometry {

SweptArc FirstCutArc(const Scene& scene) { return {scene.Radians(scene.initialAngle), 0}; }

SweptArc SecondCutArc(const Scene& scene) {
    return {scene.Radians(scene.initialAngle) - std::numbers::pi, -std::numbers::pi};
}

// The law of reflection holds wherever A lies; a direction built from the angle between PA and
// the radius would need A inside the mirror.
std::optional<double> ReflectedInterceptAt(const Scene& scene, double t) {
    const double nx = std::cos(t);
    const double ny = std::sin(t);
    const double px = scene.radius * nx;
    const double py = scene.radius * ny;
    const double dx = px - scene.ax;
    const double dy = py - scene.ay;
    const double along = dx * nx + dy * ny;
    const double rx = dx - 2 * along * nx;
    const double ry = dy - 2 * along * ny;
    if (ry == 0)
        return std::nullopt;
    return px - py * rx / ry;
}

// The search works on a copy, since it writes its results into the scene's point lists.
std::vector<double> ReflectionAnglesOn(const Scene& scene, SweptArc arc) {
    Scene search = scene;
    search.FindReflectionPoints();
    std::vector<double> angles;
    for (int k = 1; k <= search.pointCount; ++k) {
        const double angle = search.point[k].angle;
        if (angle > arc.to && angle < arc.from)
            angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end(), std::greater<>());
    return angles;
}

} // namespace geometry
