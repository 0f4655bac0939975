#include "composite/rays_display.h"

#include "composite/composite_drawing.h"
#include "forms/colors.h"
#include "forms/text.h"
#include "geometry/composite_rays.h"

#include <algorithm>
#include <cmath>

using namespace forms;
using geometry::CompositeMirror;
using geometry::PlanePoint;

namespace composite {
namespace {

constexpr double R = geometry::kSphereRadius;
// Rays come in from beyond the left edge of the drawing.
constexpr double kIncidentStartX = -100;

constexpr forms::Color kCyan = RGB(0, 255, 255);
constexpr forms::Color kRed = RGB(255, 0, 0);
constexpr forms::Color kGreen = RGB(0, 255, 0);
constexpr forms::Color kPink = RGB(255, 0, 255);
constexpr forms::Color kOrange = RGB(255, 128, 0);

const Pen kDashed{.style = Dash};
const Pen kDotted{.style = Dot};

PlanePoint EndPoint(const CompositeMirror& chain, int k) { return chain.EndPoint(k); }

void LimitingRay(forms::Canvas& s, PlanePoint from, double f, double xe) {
    // A vertical ray goes on below the axis to the bottom of the drawing.
    DrawLine(s, from, geometry::LineThroughAxisPoint(from, f, xe, 2.5 * R), kCyan);
}

void FirstMirrorLimitingRays(forms::Canvas& s, const CompositeMirror& chain) {
    const PenInUse dashed = s.UsePen(kDashed);
    LimitingRay(s, EndPoint(chain, 1), chain.SecondFocus(), RightEdge(s));
    LimitingRay(s, EndPoint(chain, 0), chain.FirstFocus(), RightEdge(s));
}

void AddedMirrorLimitingRays(forms::Canvas& s, const CompositeMirror& chain, int i) {
    const PenInUse dashed = s.UsePen(kDashed);
    const PlanePoint far = EndPoint(chain, i + 1);
    const PlanePoint near = EndPoint(chain, i);
    if (chain.mirrorsToLeft) {
        LimitingRay(s, far, chain.pointE, RightEdge(s));
        LimitingRay(s, near, chain.pointD, RightEdge(s));
    } else {
        // Towards the side of the axis on which the ray crosses it.
        LimitingRay(s, far, chain.pointD, far.x < chain.pointD ? RightEdge(s) : -5 * R);
        LimitingRay(s, near, chain.pointE, chain.pointE > near.x ? RightEdge(s) : -5 * R);
    }
    // The last mirror left its grey as the colour; what follows these rays, the normals among
    // the added mirrors' rays, the black parabola and the legend, is black.
    s.ForeColor = RGB(0, 0, 0);
}

void TraceRay(forms::Canvas& s, const CompositeMirror& chain, const geometry::RayFan& fan, int i,
              int j) {
    const geometry::TracedRay ray =
        geometry::TraceMirrorRay(fan, j, chain, geometry::InterceptingMirrors(chain, i));
    if (j % 10 == 0)
        DrawLine(s, {fan.centreX, 0}, ray.hit, s.ForeColor); // the normal
    DrawLine(s, {kIncidentStartX, ray.hit.y}, ray.hit, kRed);
    DrawLine(s, ray.hit, ray.end, kRed);
}

void FirstMirrorRays(forms::Canvas& s, const CompositeMirror& chain) {
    const geometry::RayFan fan = geometry::FirstMirrorFan(chain);
    const auto twice = [](PlanePoint p) { return PlanePoint{2 * p.x, 2 * p.y}; };
    for (int j = 1; j <= geometry::kRaysPerMirror; ++j) {
        // The radii through A0 and A1, out to twice the radius.
        DrawLine(s, {fan.centreX, 0}, twice(EndPoint(chain, 0)), s.ForeColor);
        DrawLine(s, {fan.centreX, 0}, twice(EndPoint(chain, 1)), kPink);
        TraceRay(s, chain, fan, 0, j);
    }
}

void AddedMirrorRays(forms::Canvas& s, const CompositeMirror& chain, int i) {
    const geometry::RayFan fan = geometry::AddedMirrorFan(chain, i);
    for (int j = 1; j <= geometry::kRaysPerMirror; ++j)
        TraceRay(s, chain, fan, i, j);
}

void PrintParabolaLegend(forms::Canvas& s, double clearX) {
    s.FontSize = 8;
    const double x = std::max(42.0, clearX);
    s.PrintAt(x, 38,
              forms::Translate("Prosegisisferas", "Pink Parabola has as focal point (E+D)/2"));
    s.PrintAt(x, 34, forms::Translate("Prosegisisferas", "Orange  Parabola has as focal point D"));
    s.PrintAt(x, 30, forms::Translate("Prosegisisferas", "Black Parabola has as focal point E"));
}

void DrawParabolas(forms::Canvas& s, const CompositeMirror& chain, double legendClearX) {
    const PlanePoint mean = geometry::MeanEndPoint(chain);
    const struct {
        double focus;
        forms::Color color;
    } parabolas[] = {{chain.pointD, kOrange},
                     {chain.pointE, s.ForeColor},
                     {0.5 * (chain.pointD + chain.pointE), kPink}};
    PrintParabolaLegend(s, legendClearX);
    for (const auto& parabola : parabolas) {
        const double vertexX = geometry::ParabolaVertex(parabola.focus, mean);
        for (const PlanePoint p : geometry::ParabolaUpperHalf(parabola.focus, vertexX)) {
            s.PSet(p.x, p.y, parabola.color);
            s.PSet(p.x, -p.y, parabola.color);
        }
    }
}

// The reflected ray at p by the law of reflection, out to abscissa xe.
PlanePoint ReflectedTo(PlanePoint p, double polarAngle, double xe) {
    return {xe, p.y + std::tan(2 * polarAngle) * (xe - p.x)};
}

void EndRays(forms::Canvas& s, const CompositeMirror& chain, int i) {
    const PlanePoint far = EndPoint(chain, i + 1);
    const PlanePoint near = EndPoint(chain, i);
    DrawLine(s, {kIncidentStartX, far.y}, far, kGreen, kDotted);
    if (i % 3 == 0)
        DrawLine(s, far, ReflectedTo(far, chain.AngleFromCentre(i, i + 1), 5 * chain.pointD),
                 kGreen, kDotted);
    DrawLine(s, near, ReflectedTo(near, chain.AngleFromCentre(i, i), 5 * chain.pointE), kCyan,
             kDashed);
}

} // namespace

void DrawRaysAndParabolas(forms::Canvas& s, const CompositeMirror& chain, const RaysShown& shown) {
    // Whatever pen the mirrors left, the rays are thin and solid unless drawn otherwise.
    const PenInUse thin = s.UsePen({});
    FirstMirrorLimitingRays(s, chain);
    if (shown.firstMirrorRays)
        FirstMirrorRays(s, chain);
    for (int i = 1; i <= chain.addedMirrors; ++i) {
        AddedMirrorLimitingRays(s, chain, i);
        if (shown.addedMirrorRays[i])
            AddedMirrorRays(s, chain, i);
    }
    if (shown.parabolas)
        DrawParabolas(s, chain, shown.legendClearX);
    for (int i = 1; i <= chain.addedMirrors; ++i)
        EndRays(s, chain, i);
}

} // namespace composite
