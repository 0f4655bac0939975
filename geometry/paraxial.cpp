#include "geometry/paraxial.h"

#include "geometry/angles.h"

#include <cmath>
#include <numbers>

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

std::optional<double> PoleRayReflectionAngle(PlanePoint a, const OpticalAxis& axis) {
    const PlanePoint v = axis.Pole();
    if (std::hypot(a.x - v.x, a.y - v.y) < kOnAxisTolerance * axis.radius)
        return std::nullopt;
    const double c = CosAngleAtPoint(a.x, a.y, v.x, v.y, 0, 0);
    // A right angle at V is the limit of the arc tangent as c goes to 0.
    const double beta =
        c == 0 ? std::numbers::pi / 2 : std::atan(std::sqrt(std::abs(1 - c * c)) / c);
    return -std::numbers::pi + axis.psi + beta;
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
