#include "mirror/tomes.h"

#include "curves/mirror_problem.h"
#include "forms/announcer.h"
#include "forms/controls.h"
#include "forms/format.h"
#include "forms/lazy_screen.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"

#include <algorithm>

using namespace forms;

namespace {

LabelStyle CentreLabel() { return {DefaultControlFont(), WindowBackground()}; }

std::function<void()> zoomChanged;

void RedrawSchoolTheory() {
    if (zoomChanged)
        zoomChanged();
}

} // namespace

Tomes::Tomes() : Form(tr("ZOOMING"), WindowBackground(), Frame::Companion) {
    curves::ExplainWithMirrorExplanations(*this);
    SetWidth(4680);
    SetHeight(3135);

    zoumerno = AddScrollBar(*this, Orientation::Horizontal, 1, 10000, 100, 50, {360, 0, 2295, 255});
    zoumerno->SetAccessibleName(tr("zoom"));
    xcenter = AddScrollBar(*this, Orientation::Horizontal, -100, 100, 0, 20, {0, 2760, 2175, 255});
    xcenter->SetAccessibleName(tr("centre x"));
    ycenter = AddScrollBar(*this, Orientation::Vertical, -100, 100, 0, 20, {120, 120, 255, 1815});
    ycenter->SetAccessibleName(tr("centre y"));
    Label2 = AddLabel(*this, tr("center y=0"), {0, 2040, 855, 375}, CentreLabel());
    Label1 = AddLabel(*this, tr("center x=0"), {2160, 2760, 1215, 375}, CentreLabel());
    Label1->Describes(*xcenter);
    Label2->Describes(*ycenter);

    AttachHandlers();
}

void Tomes::AttachHandlers() {
    zoumerno->OnChange([this] { zoumerno_Change(); });
    xcenter->OnChange([this] { xcenter_Change(); });
    ycenter->OnChange([this] { ycenter_Change(); });
}

forms::Text Tomes::PictureCaption() const {
    return forms::JoinedParts({curves::SceneCaption(), crossings_});
}

void Tomes::OnZoomChange(std::function<void()> redraw) { zoomChanged = std::move(redraw); }

// Square at the top of the display, right of the mirror screen, filling the rest of its width;
// on a display wider than 16:9 that square would run off the bottom, so it is no taller than
// the display.
void Tomes::ShowBeside(Form& mirror) {
    AutoRedraw = true;
    Accompany(mirror);
    const double mirrorWidth = mirror.Width();
    const double side = std::min(Screen::Width() - mirrorWidth, Screen::Height());
    SetLeft(mirrorWidth);
    SetWidth(side);
    SetHeight(side);
    SetTop(0);
    SetVisible(true);
    Show();
    Cls();
}

ZoomBars Tomes::Bars() const { return {zoumerno->Value(), xcenter->Value(), ycenter->Value()}; }

// The bar's place and height are given in the window's new user units: it keeps to the bottom
// edge of the square whatever the magnification, and its caption stays beside it. The square
// moves with the image as well as with the centre bars.
void Tomes::ShowAround(const geometry::ZoomSquare& square, double r, double divisor) {
    Scale(square.Left(), square.Top(), square.Right(), square.Bottom());
    SetHeightOf(*xcenter, square.halfWidth / 7);
    PlaceAt(*xcenter, square.Left(), square.Bottom() + (2 * r / divisor) / 10);
    const Point2 bar = PlaceOf(*xcenter);
    PlaceAt(*Label1, bar.x + WidthOf(*xcenter), bar.y);
    Label1->SetCaption(tr("center x =") + Format(square.centreX, "0.00"));
    Label2->SetCaption(tr("center y =") + Format(square.centreY, "0.00"));
}

std::vector<forms::PixelBox> Tomes::CentreControlPlaces() const {
    return {ycenter->PixelPlace(), Label2->PixelPlace()};
}

void Tomes::zoumerno_Change() { RedrawSchoolTheory(); }

void Tomes::xcenter_Change() { RedrawSchoolTheory(); }

void Tomes::ycenter_Change() { RedrawSchoolTheory(); }

namespace {
LazyScreen<Tomes> zoomWindow;
} // namespace

Tomes& tomes() { return zoomWindow(); }

void HideZoomWindowIfOpen() {
    if (zoomWindow.Exists())
        zoomWindow().Hide();
}
