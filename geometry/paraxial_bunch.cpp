#include "geometry/paraxial_bunch.h"

#include <cmath>

namespace geometry {

ReflectedRay ReflectOnMirror(PlanePoint a, PlanePoint c, double r, double theta) {
    const double cosT = std::cos(theta);
    const double sinT = std::sin(theta);
    const PlanePoint m{c.x + r * cosT, c.y + r * sinT};
    // A mirrored across the normal OM: the reflected ray leaves M towards that image.
    const double u = a.x * cosT + a.y * sinT;
    const double v = -a.x * sinT + a.y * cosT;
    const PlanePoint mirrored{u * cosT + v * sinT, u * sinT - v * cosT};
    return {m.x, m.y, mirrored.x - m.x, mirrored.y - m.y};
}

std::optional<PlanePoint> Crossing(const ReflectedRay& a, const ReflectedRay& b) {
    const double cross = a.dx * b.dy - a.dy * b.dx;
    if (cross == 0)
        return std::nullopt;
    const double t = ((b.x - a.x) * b.dy - (b.y - a.y) * b.dx) / cross;
    return PlanePoint{a.x + t * a.dx, a.y + t * a.dy};
}

std::vector<PlaneSegment> LineAcrossSquare(const ReflectedRay& ray, const ZoomSquare& square) {
    std::vector<PlaneSegment> segments;
    if (ray.dx != 0) {
        const auto yAt = [&](double x) { return ray.y + ray.dy / ray.dx * (x - ray.x); };
        segments.push_back(
            {{square.Left(), yAt(square.Left())}, {square.Right(), yAt(square.Right())}});
    }
    if (ray.dy != 0) {
        const auto xAt = [&](double y) { return ray.x + ray.dx / ray.dy * (y - ray.y); };
        segments.push_back(
            {{xAt(square.Top()), square.Top()}, {xAt(square.Bottom()), square.Bottom()}});
    }
    return segments;
}

} // namespace geometry
