#include "mirror/angle_diagram.h"

#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/canvas.h"
#include "geometry/scene.h"

#include <cmath>
#include <numbers>

using forms::Canvas;
using forms::RGB;
using geometry::Scene;
using std::numbers::pi;

namespace {

constexpr forms::Color kRed = RGB(255, 0, 0);
constexpr forms::Color kGreen = RGB(0, 255, 0);
constexpr forms::Color kBlue = RGB(0, 0, 255);
constexpr forms::Color kOlive = RGB(155, 155, 0);

const forms::Pen kThick{.width = 3};

// An angle as the arc drawing wants it: in 0 .. 2 pi, where no radius is drawn with it.
double Positive(double angle) {
    const double turned = std::fmod(angle, 2 * pi);
    return turned < 0 ? turned + 2 * pi : turned;
}

// The arc runs counterclockwise from `from` to `to`; the angle APB is less than a half turn, so
// of the two ways round the shorter one lies inside it.
struct ArcEnds {
    double from, to;
};
ArcEnds InsideAngle(double towardsA, double towardsB) {
    const double a = Positive(towardsA);
    const double b = Positive(towardsB);
    return Positive(b - a) <= pi ? ArcEnds{a, b} : ArcEnds{b, a};
}

struct Diagram {
    double px, py;   // the reflection point shown
    double arc;      // radius of the two angle arcs
    ArcEnds apb;     // the angle APB, counterclockwise
    double towardsA; // the initial angle in radians
};

// With four points the third, with three the second, otherwise the last; with none the unused
// entry 0, which leaves P at O.
int PointShown(const Scene& s) { return s.pointCount > 2 ? s.pointCount - 1 : s.pointCount; }

Diagram DiagramFirstPart(Parastasi& d, Scene& s) {
    const double r = s.radius;
    d.Line3.SetVisible(false);
    d.Line1.SetVisible(false);
    d.Line2.SetVisible(false);
    d.Cls();
    d.Line3.SetEnds(0, 0, r, 0);
    d.Circle(0, 0, r);
    d.Circle(s.bx, 0, 0.5);
    d.Circle(s.ax, s.ay, 0.5);
    const double towardsA = s.Radians(s.initialAngle);
    const double endX = r * std::cos(towardsA);
    const double endY = r * std::sin(towardsA);
    d.Line(0, 0, endX, endY);
    const int k = PointShown(s);
    const double px = s.point[k].x;
    const double py = s.point[k].y;
    d.Line(0, 0, r, 0);
    const double arc =
        0.9 * std::sqrt((endX - s.ax) * (endX - s.ax) + (endY - s.ay) * (endY - s.ay));
    return {px, py, arc,
            InsideAngle(std::atan2(s.ay - py, s.ax - px), std::atan2(0 - py, s.bx - px)), towardsA};
}

void LegendFirstPart(Etiketa& e) {
    e.Cls();
    e.Line(-200, 180, -180, 180, kRed, kThick);
    e.PrintAt(-180, 180, Etiketa::tr("2*REFLECTION"));
    e.Line(-200, 170, -180, 170, kGreen, kThick);
    e.PrintAt(-180, 170, Etiketa::tr("FOLLOWING ANGLE"));
    e.PrintAt(-200, 160, Etiketa::tr("Verantes has shown that at most "));
    e.PrintAt(-200, 155, Etiketa::tr("4 points on the mirror can join two "));
    e.PrintAt(-200, 150, Etiketa::tr(" given points through reflection"));
}

void DiagramSecondPart(Parastasi& d, Scene& s, const Diagram& g) {
    const double r = s.radius;
    d.FillStyle = forms::FillSolid;
    d.FillColor = RGB(0, 0, 200);
    {
        const forms::PenInUse thick = d.UsePen(kThick);
        d.Circle(g.px, g.py, g.arc, kRed, g.apb.from, g.apb.to);
        if (s.initialAngle != 180)
            d.Circle(0, 0, g.arc, kGreen, g.towardsA, pi);
    }
    d.FillStyle = forms::FillTransparent;
    d.FillColor = RGB(0, 0, 200);
    d.Line(s.ax, s.ay, g.px, g.py, kRed);
    d.Line(s.bx, 0, g.px, g.py, kRed);
    d.Circle(0, 0, r);
    d.Line(0, 0, -r, 0);
    const forms::PenInUse thick = d.UsePen(kThick);
    d.Circle(0, 0, r, kBlue, 0, g.towardsA);
    d.Line(0, 0, r * std::cos(g.towardsA), r * std::sin(g.towardsA), kBlue);
    // The negative start also draws the radius to (-R, 0).
    d.Circle(0, 0, r, kOlive, -pi, pi + g.towardsA);
    d.Line(0, 0, -r * std::cos(g.towardsA), -r * std::sin(g.towardsA), kOlive);
    d.Line(0, 0, r, 0, kBlue);
}

void ItalicAt(Etiketa& e, double y, const forms::Text& text) {
    e.FontItalic = true;
    e.PrintAt(-200, y, text);
    e.FontItalic = false;
}

void LegendSecondPart(Etiketa& e) {
    e.Line(-200, 130, -180, 130, kBlue, kThick);
    e.PrintAt(-180, 130, Etiketa::tr("'FIRST CUT' "));
    ItalicAt(e, 120, Etiketa::tr("Number of points<=3"));
    e.Line(-200, 110, -180, 110, kOlive, kThick);
    e.PrintAt(-180, 110, Etiketa::tr("'SECOND CUT' "));
    ItalicAt(e, 100, Etiketa::tr("Number of points=1 "));
    e.Line(-200, 93, 100, 93);
    e.PrintAt(-200, 90, Etiketa::tr("Compare the value of the angle called"));
    e.PrintAt(-200, 85, Etiketa::tr("FOLLOWING angle"));
    e.PrintAt(-200, 75, Etiketa::tr("with the value of the angle '2xREFLECTION'"));
    e.PrintAt(-200, 68, Etiketa::tr("(REFLECTION DOUBLING)'"));
    e.PrintAt(-200, 60, Etiketa::tr("for 4 values the 3 "));
    e.PrintAt(-200, 50, Etiketa::tr("correspond to the 'FIRST CUT'"));
    e.FontBold = true;
    e.PrintAt(-200, 40, Etiketa::tr("Verantes has proven that it is impossible"));
    e.PrintAt(-200, 30, Etiketa::tr("to have more than one point on the "));
    e.PrintAt(-200, 20, Etiketa::tr("'FIRST CUT' where"));
    e.PrintAt(-200, 10, Etiketa::tr("FOLLOWING>REFLECTIION DOUBLING"));
    e.FontBold = false;
}

} // namespace

void DrawAngleDiagramAndLegend(Parastasi& diagram, Etiketa& legend) {
    Scene& s = geometry::TheScene();
    const Diagram g = DiagramFirstPart(diagram, s);
    LegendFirstPart(legend);
    DiagramSecondPart(diagram, s, g);
    LegendSecondPart(legend);
}
