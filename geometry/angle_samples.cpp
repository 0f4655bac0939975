#include "geometry/angle_samples.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace geometry {

using std::numbers::pi;

namespace {

// Far below a pixel of any curve, yet large enough that P and A or B differ in their
// coordinates by many units of the last place.
constexpr double kInsideArc = 1e-9; // radians

// The direction angles of the lines through P, turned by pi where the arc needs it so that the
// curves run on without jumps.
CurveValues ValuesAtAngle(const Scene& s, double theta, Arc arc) {
    const double px = s.radius * std::cos(theta);
    const double py = s.radius * std::sin(theta);
    const double m1 = (py - s.ay) / (px - s.ax);
    const double m2 = py / (px - s.bx);
    double a1 = std::atan(m1);
    double a2 = std::atan(m2);
    if (arc == Arc::First) {
        if (theta > pi / 2 && m1 < 0)
            a1 += pi;
        if (theta > 0 && m2 < 0)
            a2 += pi;
    } else {
        if (theta < 0 && m1 > 0)
            a1 -= pi;
        if (theta < 0 && m2 > 0)
            a2 -= pi;
    }
    return {(theta - a1) * 180 / pi, (a2 - theta) * 180 / pi};
}

double ArcMiddleDegrees(int initialAngle, Arc arc) {
    return arc == Arc::First ? initialAngle / 2.0 : (initialAngle - 360) / 2.0;
}

} // namespace

std::vector<SamplePoint> SamplePoints(int initialAngle) {
    std::vector<SamplePoint> points;
    for (int i = initialAngle; i >= 0; --i)
        points.push_back({i, Arc::First});
    for (int i = initialAngle - 180; i >= -180; --i)
        points.push_back({i, Arc::Second});
    return points;
}

bool IsSampled(int degrees, int initialAngle) {
    const std::vector<SamplePoint> points = SamplePoints(initialAngle);
    return std::any_of(points.begin(), points.end(),
                       [degrees](SamplePoint p) { return p.degrees == degrees; });
}

CurveValues CurveValuesAt(const Scene& scene, SamplePoint point) {
    const double theta = scene.Radians(point.degrees);
    const CurveValues values = ValuesAtAngle(scene, theta, point.arc);
    if (std::isfinite(values.red) && std::isfinite(values.green))
        return values;
    const double inward =
        point.degrees < ArcMiddleDegrees(scene.initialAngle, point.arc) ? kInsideArc : -kInsideArc;
    return ValuesAtAngle(scene, theta + inward, point.arc);
}

} // namespace geometry
