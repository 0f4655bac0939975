#include "composite/composite_chain.h"

#include "composite/composite_drawing.h"
#include "forms/colors.h"
#include "forms/format.h"
#include "forms/text.h"
#include "geometry/scene.h"

#include <cmath>

using namespace forms;
using composite::DrawLine;
using composite::DrawPolygonCircle;
using geometry::kSphereRadius;
using geometry::PlanePoint;

namespace {

constexpr double R = kSphereRadius;
constexpr int kDegreePieces = 360;
constexpr int kHalfDegreePieces = 720;
constexpr int kArcPieces = 50;

void DrawSphere(Canvas& s) {
    const PenInUse dotted = s.UsePen({.style = Dot});
    DrawPolygonCircle(s, 0, R, kDegreePieces, RGB(0, 0, 255));
}

void PrintEndLabel(Canvas& s, PlanePoint p, int number) {
    s.PrintAt(p.x, p.y + 4, "A");
    s.PrintAt(p.x + 1.1, p.y + 3.5, Format(number, "0"));
}

// The heading of the mirror check boxes goes beside them, whatever the display's size.
void DrawFirstMirrorTexts(Canvas& s, const geometry::CompositeMirror& chain, Point2 heading) {
    s.FontName = "Arial";
    s.FontSize = 8;
    s.PrintAt(heading.x, heading.y, forms::Translate("Prosegisisferas", "Show incident and"));
    s.PrintAt(heading.x, heading.y - 3,
              forms::Translate("Prosegisisferas", "reflected rays from:"));
    s.FontSize = 6;
    PrintEndLabel(s, chain.a0, 0);
    s.FontSize = 10;
    s.PrintAt(chain.pointD, -0.5, "D");
    s.PrintAt(chain.pointE, -0.5, "E");
    s.FontSize = 6;
    // From here on every circle of the picture is filled: D and E, and the mirrors' ends and
    // centres.
    s.FillStyle = FillSolid;
    s.Circle(chain.pointD, 0, 0.8);
}

PlanePoint OuterEnd(const geometry::CompositeMirror& chain, int i) {
    return {chain.mirrorEndX[i], chain.mirrorEndY[i]};
}

void LabelMirror(Canvas& s, const geometry::CompositeMirror& chain, int i) {
    s.ForeColor = RGB(0, 0, 0);
    s.FontName = "Arial";
    s.FontSize = 6;
    PrintEndLabel(s, OuterEnd(chain, i), i + 1);
    s.PrintAt(chain.centreX[i], -2, "X");
    s.PrintAt(chain.centreX[i] + 1.1, -2.5, Format(i, "0"));
}

void DrawThickArc(Canvas& s, const geometry::CompositeMirror& chain, int i) {
    const double theta = chain.AngleFromCentre(i, i + 1);
    const double angleStep = (theta - chain.AngleFromCentre(i, i)) / kArcPieces;
    const auto rim = [&](double a) {
        return PlanePoint{chain.mirrorRadius[i] * std::cos(a) + chain.centreX[i],
                          chain.mirrorRadius[i] * std::sin(a)};
    };
    const PenInUse thick = s.UsePen({.width = 3});
    for (int j = 1; j <= kArcPieces; ++j)
        DrawLine(s, rim(theta - angleStep * (j - 1)), rim(theta - angleStep * j), RGB(0, 0, 0));
}

void DrawMirror(Canvas& s, const geometry::CompositeMirror& chain, int i) {
    const PlanePoint far = OuterEnd(chain, i);
    const PlanePoint centre{chain.centreX[i], 0};
    if (i >= 1)
        s.Circle(far.x, far.y, 0.4); // in the grey of the mirror before
    {
        const PenInUse large = s.UsePen({.width = 4});
        s.Spot(far.x, far.y, RGB(255, 0, 255));
    }
    LabelMirror(s, chain, i);
    DrawLine(s, centre, far, s.ForeColor);
    DrawLine(s, centre, chain.EndPoint(i), s.ForeColor);
    // The mirror's grey stays the colour after it: the next mirror's end circle takes it, and
    // the last mirror's grey the first mirror's normals and its radius to A0.
    s.ForeColor = RGB(25 * i, 25 * i, 25 * i);
    s.Circle(centre.x, 0, 0.5);
    DrawPolygonCircle(s, centre.x, chain.mirrorRadius[i], kDegreePieces, RGB(0, 0, 255));
    // The first mirror has no second focus of its own: its circle about G would be a point.
    if (chain.focusDistance[i] > 0) {
        const PenInUse dashed = s.UsePen({.style = Dash});
        DrawPolygonCircle(s, chain.SecondFocus(), chain.focusDistance[i], kHalfDegreePieces,
                          RGB(0, 255, 0));
    }
    DrawThickArc(s, chain, i);
}

} // namespace

CompositeBuild BuildCompositeMirror(Canvas& s, const CompositeValues& values) {
    CompositeBuild built;
    geometry::CompositeMirror& chain = built.chain;
    // Whatever pen the picture before left, the mirrors are thin and solid unless drawn otherwise.
    const PenInUse thin = s.UsePen({});
    DrawSphere(s);
    chain.PlaceFirstMirror(values.initialAngle, values.mirrorAngle, values.mirrorsToTheLeft);
    DrawFirstMirrorTexts(s, chain, values.besideMirrorBoxes);
    built.eRunsOff = chain.pointE > geometry::kFarthestUsableE;
    if (built.eRunsOff)
        return built;
    s.Circle(chain.pointE, 0, 0.8);
    s.Line(0, 0, composite::RightEdge(s), 0);
    chain.BuildChain(values.maximumMirrors);
    for (int i = 0; i <= chain.addedMirrors; ++i)
        DrawMirror(s, chain, i);
    return built;
}
