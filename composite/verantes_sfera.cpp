#include "composite/verantes_sfera.h"

#include "app/forms/colors.h"
#include "app/forms/format.h"
#include "app/forms/message_box.h"
#include "app/forms/screen_metrics.h"
#include "composite/composite_drawing.h"
#include "composite/rays_display.h"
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

bool MirrorsToTheLeft(const Prosegisisferas& s) { return s.Option1->isChecked(); }

// One box for each mirror built after the first. Each box is shown or hidden once a rebuild, as
// every change of a box's visibility asks the display server where the pointer is.
void ShowLaterMirrorBoxes(Prosegisisferas& s, int mirrorsBuilt) {
    for (int k = 0; k < Prosegisisferas::kFirstMirrorBox; ++k)
        s.zeropoint[k]->setVisible(k < mirrorsBuilt);
}

// The screen covers the display. The drawing keeps 2.5 R above and below the axis and 2 R left
// of the sphere's centre; its right edge follows from the display's shape, so that a unit is as
// long across as up and circles stay round.
void PlaceAndScale(Prosegisisferas& s) {
    s.SetTop(0);
    s.SetLeft(0);
    s.SetWidth(Screen::Width());
    s.SetHeight(Screen::Height());
    const double unitsAcross = 5 * R * s.width() / s.height();
    s.Scale(-2 * R, 2.5 * R, -2 * R + unitsAcross, -2.5 * R);
    s.AutoRedraw = true;
    s.Show();
}

void DrawSphere(Prosegisisferas& s) {
    s.DrawStyle = Dot;
    DrawPolygonCircle(s, 0, R, kDegreePieces, RGB(0, 0, 255));
    s.DrawStyle = Solid;
}

void PrintEndLabel(Prosegisisferas& s, PlanePoint p, int number) {
    s.PrintAt(p.x, p.y + 4, "A");
    s.PrintAt(p.x + 1.1, p.y + 3.5, Format(number, "0"));
}

void DrawFirstMirrorTexts(Prosegisisferas& s, const geometry::CompositeMirror& chain) {
    s.FontName = "Arial";
    s.FontSize = 8;
    // Beside the check boxes it heads, whatever the display's size.
    const forms::Point2 heading = s.BesideMirrorBoxes();
    s.PrintAt(heading.x, heading.y, Prosegisisferas::tr("Show incident and"));
    s.PrintAt(heading.x, heading.y - 3, Prosegisisferas::tr("reflected rays from:"));
    s.FontSize = 6;
    PrintEndLabel(s, chain.a0, 0);
    s.FontSize = 10;
    s.PrintAt(chain.pointD, -0.5, "D");
    s.PrintAt(chain.pointE, -0.5, "E");
    s.FontSize = 6;
    s.FillStyle = FillSolid;
    s.Circle(chain.pointD, 0, 0.8);
}

// Steps up to D and E. When E runs off towards infinity the INITIAL ANGLE is lowered through
// its scroll bar, whose Change rebuilds the picture from inside this call; the caller then has
// to start over for the new angle and returns false.
bool StartPicture(Prosegisisferas& s) {
    geometry::CompositeMirror& chain = TheCompositeMirror();
    PlaceAndScale(s);
    DrawSphere(s);
    chain.PlaceFirstMirror(s.HScroll1->Value(), s.HScroll2->Value(), MirrorsToTheLeft(s));
    DrawFirstMirrorTexts(s, chain);
    if (chain.pointE > geometry::kFarthestUsableE) {
        ShowLaterMirrorBoxes(s, 0);
        MsgBox(Prosegisisferas::tr("Try a smaller angle"));
        s.HScroll1->SetValue(chain.radiusAngle - 1);
        return false;
    }
    return true;
}

composite::RaysShown RaysAskedFor(const Prosegisisferas& s) {
    composite::RaysShown shown{.firstMirrorRays =
                                   s.zeropoint[Prosegisisferas::kFirstMirrorBox]->Value() == 1,
                               .parabolas = s.Check1->Value() == 1,
                               .legendClearX = s.BesideMirrorBoxes().x};
    for (int k = 0; k < Prosegisisferas::kFirstMirrorBox; ++k)
        shown.addedMirrorRays[k + 1] = s.zeropoint[k]->Value() == 1;
    return shown;
}

PlanePoint OuterEnd(const geometry::CompositeMirror& chain, int i) {
    return {chain.mirrorEndX[i], chain.mirrorEndY[i]};
}

void LabelMirror(Prosegisisferas& s, const geometry::CompositeMirror& chain, int i) {
    s.ForeColor = RGB(0, 0, 0);
    s.FontName = "Arial";
    s.FontSize = 6;
    PrintEndLabel(s, OuterEnd(chain, i), i + 1);
    s.PrintAt(chain.centreX[i], -2, "X");
    s.PrintAt(chain.centreX[i] + 1.1, -2.5, Format(i, "0"));
}

void DrawThickArc(Prosegisisferas& s, const geometry::CompositeMirror& chain, int i) {
    const double theta = chain.AngleFromCentre(i, i + 1);
    const double angleStep = (theta - chain.AngleFromCentre(i, i)) / kArcPieces;
    const auto rim = [&](double a) {
        return PlanePoint{chain.mirrorRadius[i] * std::cos(a) + chain.centreX[i],
                          chain.mirrorRadius[i] * std::sin(a)};
    };
    for (int j = 1; j <= kArcPieces; ++j) {
        s.DrawWidth = 3;
        DrawLine(s, rim(theta - angleStep * (j - 1)), rim(theta - angleStep * j), RGB(0, 0, 0));
        s.DrawWidth = 1;
    }
}

void DrawMirror(Prosegisisferas& s, const geometry::CompositeMirror& chain, int i) {
    const PlanePoint far = OuterEnd(chain, i);
    const PlanePoint centre{chain.centreX[i], 0};
    if (i >= 1)
        s.Circle(far.x, far.y, 0.4); // in the grey of the mirror before
    s.DrawWidth = 4;
    s.Spot(far.x, far.y, RGB(255, 0, 255));
    s.DrawWidth = 1;
    LabelMirror(s, chain, i);
    DrawLine(s, centre, far, s.ForeColor);
    DrawLine(s, centre, chain.EndPoint(i), s.ForeColor);
    s.ForeColor = RGB(25 * i, 25 * i, 25 * i);
    s.Circle(centre.x, 0, 0.5);
    DrawPolygonCircle(s, centre.x, chain.mirrorRadius[i], kDegreePieces, RGB(0, 0, 255));
    // The first mirror has no second focus of its own: its circle about G would be a point.
    if (chain.focusDistance[i] > 0) {
        s.DrawStyle = Dash;
        DrawPolygonCircle(s, chain.SecondFocus(), chain.focusDistance[i], kHalfDegreePieces,
                          RGB(0, 255, 0));
        s.DrawStyle = Solid;
    }
    DrawThickArc(s, chain, i);
}

} // namespace

geometry::CompositeMirror& TheCompositeMirror() {
    static geometry::CompositeMirror chain;
    return chain;
}

void BuildCompositeMirror() {
    Prosegisisferas& s = prosegisisferas();
    while (!StartPicture(s)) {
    }
    geometry::CompositeMirror& chain = TheCompositeMirror();
    s.Circle(chain.pointE, 0, 0.8);
    s.Line(0, 0, composite::RightEdge(s), 0);
    chain.BuildChain(s.HScroll3->Value());
    for (int i = 0; i <= chain.addedMirrors; ++i)
        DrawMirror(s, chain, i);
    ShowLaterMirrorBoxes(s, chain.addedMirrors);
    composite::DrawRaysAndParabolas(s, chain, RaysAskedFor(s));
}
