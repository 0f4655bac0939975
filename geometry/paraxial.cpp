#include "geometry/paraxial.h"

#include <cmath>

namespace geometry {

namespace {

// Rounding leaves a point built on the axis some 1e-15 units off it; a real offset is far larger.
constexpr double kOnAxisTolerance = 1e-9;

} // namespace

double OpticalAxis::Axial(PlanePoint p) const { return p.x * std::cos(psi) + p.y * std::sin(psi); }

double OpticalAxis::Lateral(PlanePoint p) const {
    return -p.x * std::sin(psi) + p.y * std::cos(psi);
}

PlanePoint OpticalAxis::At(double u, double w) const {
    return {u * std::cos(psi) - w * std::sin(psi), u * std::sin(psi) + w * std::cos(psi)};
}

// The normal at V runs along the axis; reflecting the direction V->A about it gives the way
// the ray from A leaves V, whichever side of the axis A lies on.
std::optional<double> PoleRayReflectionAngle(PlanePoint a, const OpticalAxis& axis) {
    const PlanePoint v = axis.Pole();
    if (std::hypot(a.x - v.x, a.y - v.y) < kOnAxisTolerance * axis.radius)
        return std::nullopt;
    const PlanePoint towardsA{a.x - v.x, a.y - v.y};
    const PlanePoint normal{std::cos(axis.psi), std::sin(axis.psi)};
    const double along = towardsA.x * normal.x + towardsA.y * normal.y;
    return std::atan2(2 * along * normal.y - towardsA.y, 2 * along * normal.x - towardsA.x);
}

std::optional<ParaxialImage> ConstructParaxialImage(PlanePoint a, const OpticalAxis& axis) {
    const double r = axis.radius;
    const double f = r / 2;
    const double u = axis.Axial(a);
    const double w = axis.Lateral(a);
    if (u == f)
        return std::nullopt;
    const double s = r - u;
    const double sImage = f * s / (s - f);
    const double uImage = r - sImage;

    ParaxialImage result;
    result.image = axis.At(uImage, w * f / (u - f));
    result.imageIsVirtual = uImage > r;
    result.q = axis.At(r, w);
    result.focus = axis.At(f, 0);
    if (std::abs(w) >= kOnAxisTolerance * r) {
        const double towardsPole = w > 0 ? -1 : 1;
        result.tangent =
            PlanePoint{-std::sin(axis.psi) * towardsPole, std::cos(axis.psi) * towardsPole};
    }
    return result;
}

} // namespace geometry
