#include "mirror/tomes.h"

#include "app/forms/controls.h"
#include "app/forms/lazy_screen.h"
#include "curves/mirror_problem.h"
#include "geometry/scene.h"
#include "mirror/anaklasis.h"
#include "mirror/school_theory.h"

using namespace forms;

namespace {

LabelStyle CentreLabel() { return {DefaultControlFont(), WindowBackground()}; }

void RedrawSchoolTheory() { DrawSchoolTheory(anaklasis().AxisAngle()); }

} // namespace

Tomes::Tomes() : Form(tr("ZOOMING"), WindowBackground(), Frame::Companion) {
    curves::ExplainWithMirrorExplanations(*this);
    SetWidth(4680);
    SetHeight(3135);
    // Every redraw of the mirror shows the zoom window again; the keyboard stays on the control
    // in use until the user clicks here.
    setAttribute(Qt::WA_ShowWithoutActivating);

    zoumerno = new ScrollBar(*this, Qt::Horizontal, 1, 10000, 100, 50, {360, 0, 2295, 255});
    zoumerno->setAccessibleName(tr("zoom"));
    xcenter = new ScrollBar(*this, Qt::Horizontal, -100, 100, 0, 20, {0, 2760, 2175, 255});
    xcenter->setAccessibleName(tr("centre x"));
    ycenter = new ScrollBar(*this, Qt::Vertical, -100, 100, 0, 20, {120, 120, 255, 1815});
    ycenter->setAccessibleName(tr("centre y"));
    Label2 = AddLabel(*this, tr("center y=0"), {0, 2040, 855, 375}, CentreLabel());
    Label1 = AddLabel(*this, tr("center x=0"), {2160, 2760, 1215, 375}, CentreLabel());

    connect(zoumerno, &QScrollBar::valueChanged, this, &Tomes::zoumerno_Change);
    connect(xcenter, &QScrollBar::valueChanged, this, &Tomes::xcenter_Change);
    connect(ycenter, &QScrollBar::valueChanged, this, &Tomes::ycenter_Change);
}

QString Tomes::PictureCaption() const { return curves::SceneCaption(); }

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
