#include "geometry/dragged_points.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace geometry {

namespace {

// Into -180 (included) to 180 (excluded).
double Wrapped(double degrees) { return degrees - 360 * std::floor((degrees + 180) / 360); }

double HundredthsOf(double length, double radius) { return length / radius * 100; }

} // namespace

int NearestBarValue(double value, BarRange range) {
    return static_cast<int>(std::clamp(std::round(value), static_cast<double>(range.min),
                                       static_cast<double>(range.max)));
}

// Measured from the middle of the range, a direction opposite that middle is equally far from
// both ends, and every other one is nearer the end it is clamped to.
int NearestAngleBarValue(double degrees, BarRange range) {
    const double middle = (range.min + range.max) / 2.0;
    return NearestBarValue(middle + Wrapped(degrees - middle), range);
}

int DraggedAngleBarValue(double degrees, BarRange range, int current) {
    const double middle = (range.min + range.max) / 2.0;
    const double unclamped = std::round(middle + Wrapped(degrees - middle));
    const bool outside = unclamped < range.min || unclamped > range.max;
    const bool atAnEnd = current == range.min || current == range.max;
    return outside && atAnEnd ? current : NearestAngleBarValue(degrees, range);
}

double PolarDegrees(PlanePoint p) { return std::atan2(p.y, p.x) * 180 / std::numbers::pi; }

PlaceOfA BarValuesForA(PlanePoint at, double radius, BarRange distance, BarRange direction,
                       PlaceOfA now) {
    return {NearestBarValue(HundredthsOf(std::hypot(at.x, at.y), radius), distance),
            DraggedAngleBarValue(PolarDegrees(at), direction, now.direction)};
}

// B stays on the axis: only how far along it the mouse is counts.
int BarValueForB(PlanePoint at, double radius, BarRange distance) {
    return NearestBarValue(HundredthsOf(at.x, radius), distance);
}

FirstMirrorEnds EndsOfFirstMirror(const CompositeMirror& chain) {
    const PlanePoint a0 = chain.EndPoint(0);
    const PlanePoint a1 = chain.EndPoint(1);
    return chain.mirrorsToLeft ? FirstMirrorEnds{a0, a1} : FirstMirrorEnds{a1, a0};
}

int InitialAngleFor(PlanePoint at, BarRange initialAngle, int current) {
    return DraggedAngleBarValue(PolarDegrees(at), initialAngle, current);
}

int MirrorAngleFor(PlanePoint at, int initialAngle, BarRange mirrorAngle, int current) {
    return DraggedAngleBarValue(PolarDegrees(at) - initialAngle, mirrorAngle, current);
}

} // namespace geometry
