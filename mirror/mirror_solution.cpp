#include "mirror/mirror_solution.h"

#include "forms/canvas.h"
#include "forms/format.h"
#include "forms/screen_metrics.h"
#include "forms/text.h"
#include "geometry/scene.h"
#include "mirror/mirror_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using forms::Format;
using forms::RGB;
using geometry::Scene;

namespace {

// Only A moves here: B and the initial angle are already in the scene.
void PlaceA(Scene& s, int protosimio) {
    const double a = static_cast<float>(protosimio) / 100.0f;
    s.ax = std::cos(s.Radians(s.initialAngle)) * (s.radius * a);
    s.ay = std::sin(s.Radians(s.initialAngle)) * (s.radius * a);
}

void DrawPointsWithRays(forms::Canvas& screen, const Scene& s) {
    DrawRaysToPoints(screen, s);
    for (int k = 1; k <= s.pointCount; ++k) {
        const double py = s.point[k].y;
        screen.PrintLabel(s.point[k].x, py > 0 ? py + 0.9 : py - 0.5, "P" + Format(k, "0"), 0, 0,
                          s.radius);
    }
}

// The label goes by the point's number: the search stores the points of the second cut first.
// The texts belong to the mirror screen's translations.
forms::Text CutLabel(int k, int pointCount) {
    if (pointCount > 2)
        return k == 1 ? forms::Translate("Anaklasis", "Second  Cut:Following angle= ")
                      : forms::Translate("Anaklasis", "First Cut:Following angle= ");
    return k == 2 ? forms::Translate("Anaklasis", "First Cut:Following angle = ")
                  : forms::Translate("Anaklasis", "Second Cut: Following angle= ");
}

void ListPoints(forms::Canvas& screen, const Scene& s) {
    const double r = s.radius;
    for (int k = 1; k <= s.pointCount; ++k)
        screen.PrintAt(-0.4 * r, -2 * r + k * r / 6,
                       CutLabel(k, s.pointCount) + Format(180 - s.initialAngle, "0.00") +
                           forms::Translate("Anaklasis", "       2*REFLECTION= ") +
                           Format(s.point[k].doubleReflection * 180 / std::numbers::pi, "0.00"));
}

void DrawLabelsAndArcs(forms::Canvas& screen, const Scene& s) {
    screen.PrintLabel(s.ax - 1, s.ay - 0.5, "A", s.ax, s.ay, kRingRadius * s.radius);
    screen.PrintLabel(s.bx - 1, -0.5, "B", s.bx, 0, kRingRadius * s.radius);
    const double towardsA = s.Radians(s.initialAngle);
    const forms::PenInUse arcs = screen.UsePen({.width = 2});
    screen.Circle(0, 0, s.radius, RGB(0, 0, 255), 0, towardsA);
    screen.Circle(0, 0, s.radius, RGB(155, 155, 0), std::numbers::pi, std::numbers::pi + towardsA);
}

} // namespace

// On a display wider than 4:3 a side of Screen.Width / 1.4 would push the list of points
// below the bottom edge.
double MirrorScreenSide() {
    const float side = static_cast<float>(forms::Screen::Width() / 1.4);
    return std::min<double>(side, forms::Screen::Height());
}

void DrawMirrorSolution(forms::Canvas& screen, Scene& s, int protosimio) {
    PlaceA(s, protosimio);
    DrawMirrorBase(screen, s);
    s.FindReflectionPoints();
    DrawPointsWithRays(screen, s);
    ListPoints(screen, s);
    DrawLabelsAndArcs(screen, s);
}
