#include "geometry/angles.h"

#include <cmath>
#include <limits>

#include "geometry/scene.h"

namespace geometry {

double CosAngleAtPoint(double x1, double y1, double x2, double y2, double x3, double y3) {
    const double lengthU = std::sqrt((y1 - y2) * (y1 - y2) + (x1 - x2) * (x1 - x2));
    const double lengthV = std::sqrt((y3 - y2) * (y3 - y2) + (x3 - x2) * (x3 - x2));
    if (lengthU * lengthV == 0) {
        return 1;
    }
    return ((y3 - y2) * (y1 - y2) + (x3 - x2) * (x1 - x2)) / (lengthU * lengthV);
}

double TanFromCos(double c) {
    if (c == 0) {
        return std::numeric_limits<double>::infinity();
    }
    if (c > 1 || c < -1) {
        return 0;
    }
    return std::sqrt(1 - c * c) / c;
}

double CrossProduct(double a, double b, double c, double d) { return a * d - b * c; }

namespace {

// The angle at P(t) between the line to A and the radius, folded into 0 .. pi/2: an obtuse
// angle counts as its supplement, since only the lines matter.
double AngleBetweenLineToAAndRadius(const Scene& scene, double t) {
    const double px = std::cos(t) * scene.radius;
    const double py = std::sin(t) * scene.radius;
    return std::abs(std::atan(TanFromCos(CosAngleAtPoint(scene.ax, scene.ay, px, py, 0, 0))));
}

} // namespace

double Scene::FollowingAngleAt(double t) const {
    return t + AngleBetweenLineToAAndRadius(*this, t);
}

double Scene::DoubleReflectionAt(double t) const {
    return 2 * AngleBetweenLineToAAndRadius(*this, t);
}

} // namespace geometry
