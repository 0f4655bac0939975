#include "mirror/school_theory.h"

#include "forms/canvas.h"
#include "geometry/paraxial.h"
#include "geometry/scene.h"

#include <cmath>
#include <numbers>

using forms::RGB;
using geometry::PlanePoint;

namespace {

void Line(forms::Canvas& surface, PlanePoint from, PlanePoint to, forms::Color color) {
    surface.Line(from.x, from.y, to.x, to.y, color);
}

PlanePoint Along(PlanePoint p, double length, PlanePoint direction) {
    return {p.x + length * direction.x, p.y + length * direction.y};
}

} // namespace

double PoleDirection(const geometry::Scene& s, double axisAngle) {
    return -(std::numbers::pi - s.Radians(axisAngle));
}

bool DrawSchoolTheory(forms::Canvas& mirror, geometry::Scene& s, double psi) {
    const geometry::OpticalAxis axis{psi, static_cast<double>(s.radius)};
    const PlanePoint a{s.ax, s.ay};
    const PlanePoint v = axis.Pole();
    // The whole construction is dotted, the paraxial image's too.
    const forms::PenInUse dotted = mirror.UsePen({.style = forms::Dot});
    Line(mirror, v, {-v.x, -v.y}, RGB(255, 0, 0));
    if (const auto gamma = geometry::PoleRayReflectionAngle(a, axis)) {
        Line(mirror, a, v, mirror.ForeColor);
        Line(mirror, v, Along(v, 15, {std::cos(*gamma), std::sin(*gamma)}), RGB(0, 0, 255));
    }
    return DrawParaxialImage(mirror, s, psi);
}

void DrawImagePoint(forms::Canvas& mirror, const geometry::Scene& s) {
    const forms::PenInUse large = mirror.UsePen({.width = 2});
    mirror.Spot(s.imageX, s.imageY, RGB(255, 255, 0));
}

bool DrawParaxialImage(forms::Canvas& mirror, geometry::Scene& s, double psi) {
    const geometry::OpticalAxis axis{psi, static_cast<double>(s.radius)};
    const PlanePoint a{s.ax, s.ay};
    const auto construction = geometry::ConstructParaxialImage(a, axis);
    s.imageAtInfinity = !construction;
    if (!construction) {
        const PlanePoint f = axis.At(axis.radius / 2, 0);
        s.focusX = f.x;
        s.focusY = f.y;
        s.imageIsVirtual = false; // the reflected bunch is real, near parallel
        return false;
    }
    const PlanePoint v = axis.Pole();
    const PlanePoint i = construction->image;
    const PlanePoint q = construction->q;
    const PlanePoint f = construction->focus;
    s.focusX = f.x;
    s.focusY = f.y;
    s.imageIsVirtual = construction->imageIsVirtual;

    Line(mirror, a, q, mirror.ForeColor);
    if (const auto tangent = construction->tangent) {
        Line(mirror, v, Along(v, 10, *tangent), RGB(255, 0, 0));
        Line(mirror, v, Along(v, -10, *tangent), RGB(255, 0, 0));
    }
    s.imageX = i.x;
    s.imageY = i.y;
    Line(mirror, q, Along(q, 5, {f.x - q.x, f.y - q.y}), RGB(0, 255, 0));
    Line(mirror, i, f, RGB(0, 255, 250));
    Line(mirror, a, v, mirror.ForeColor);
    Line(mirror, v, i, mirror.ForeColor);

    {
        const forms::PenInUse large = mirror.UsePen({.width = 3, .style = mirror.DrawStyle});
        mirror.Spot(i.x, i.y, RGB(255, 255, 0));
        mirror.Spot(f.x, f.y, RGB(0, 255, 0));
    }
    return true;
}
