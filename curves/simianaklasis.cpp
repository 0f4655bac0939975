#include "curves/simianaklasis.h"

#include "curves/angle_curves.h"
#include "curves/etiketa.h"
#include "curves/follow_curves.h"
#include "curves/mirror_problem.h"
#include "curves/parastasi.h"
#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/lazy_screen.h"
#include "forms/program_end.h"
#include "forms/screen_metrics.h"
#include "geometry/angle_samples.h"
#include "geometry/scene.h"
#include "navigation/navigation.h"

#include <cmath>

using namespace forms;
using navigation::Transition;

using geometry::Scene;

namespace {

Font timesNewRoman() { return {"Times New Roman", 11.25}; }

void LayOutCurvesWindow(Simianaklasis& curves) {
    curves.SetTop(0);
    curves.SetLeft(0);
    curves.AutoRedraw = true;
    curves.SetWidth(Screen::Width() / 1.8);
    curves.SetHeight(Screen::Height() / 1.2);
    curves.Scale(-200, 180, 200, -180);
    curves.Show();
}

void ShowMirrorWindow(Parastasi& diagram, Simianaklasis& curves, int r) {
    diagram.ShowBeside(curves);
    diagram.ScaleToMirror(r);
    // The window comes back from the mirror screen's angle diagram or from a finished trace.
    diagram.Cls();
    diagram.HideTracingLines();
    diagram.Circle(0, 0, r);
}

void LayOutLegendWindow(Etiketa& legend, Simianaklasis& curves, const Parastasi& diagram) {
    legend.Accompany(curves);
    legend.SetLeft(curves.Width());
    legend.SetWidth(Screen::Width() - curves.Width());
    legend.SetHeight(Screen::Height() - diagram.Height());
    legend.Scale(-200, 180, 0, -20);
    legend.SetTop(diagram.Height() + curves.Top());
    legend.Show();
    legend.AutoRedraw = true;
}

// Line controls the curve tracing moves later; until then they rest at the point at 80 degrees,
// shown only where that point is one of the samples, on the first arc.
void SetTracingLines(Parastasi& diagram, const Scene& scene, double left) {
    constexpr int kRestingDegrees = 80;
    diagram.SetTop(0);
    diagram.SetLeft(left);
    const double r = scene.radius;
    const double qx = r * std::cos(scene.Radians(kRestingDegrees));
    const double qy = r * std::sin(scene.Radians(kRestingDegrees));
    diagram.Line3.SetEnds(0, 0, qx, qy);
    diagram.Line2.SetEnds(scene.ax, scene.ay, qx, qy);
    diagram.Line1.SetEnds(scene.bx, scene.by, qx, qy);
    const bool sampled = geometry::IsSampled(kRestingDegrees, scene.initialAngle);
    for (forms::LineControl* line : {&diagram.Line1, &diagram.Line2, &diagram.Line3})
        line->SetVisible(sampled);
    diagram.Circle(0, 0, r);
    diagram.Circle(0, 0, r);
}

} // namespace

Simianaklasis::Simianaklasis() : Form(tr("CURVES FOR THE ANGLES"), forms::kWhite) {
    curves::ExplainWithMirrorExplanations(*this);
    SetLeft(60);
    SetTop(345);
    SetClientSize(6090, 4770);

    for (auto& shape : Shape1)
        shape = AddShape(*this, RGB(192, 0, 0), {0, 0, 105, 495});
    Command2 = AddButton(*this, tr("Total number of point"), {0, 0, 1935, 975}, timesNewRoman());
    Command1 = AddButton(*this, tr("Animated solution"), {1920, 0, 1695, 975}, timesNewRoman());
    Command5 = AddButton(*this, tr("FOLLOW THE CURVES"), {3600, 0, 1335, 975});
    Command3 = AddButton(*this, tr("BACK"), {4920, 0, 855, 975});
    Command4 = AddButton(*this, tr("END"), {5760, 0, 735, 975});
    Shape2 = AddShape(*this, RGB(255, 0, 0), {3840, 5520, 100, 495});
    Shape2->SetVisible(false);
    Shape3 = AddShape(*this, RGB(0, 192, 0), {5400, 4080, 100, 495});
    Shape3->SetVisible(false);

    Command1->OnClick([this] { Command1_Click(); });
    Command2->OnClick([this] { Command2_Click(); });
    Command3->OnClick([this] { Command3_Click(); });
    Command4->OnClick([this] { Command4_Click(); });
    Command5->OnClick([this] { Command5_Click(); });
}

forms::Text Simianaklasis::PictureCaption() const { return curves::SceneCaption(); }

forms::PixelBox Simianaklasis::ButtonRow() const {
    forms::PixelBox row;
    for (const CommandButton* button : {Command2, Command1, Command5, Command3, Command4})
        row = row.United(button->PixelPlace());
    return row;
}

void Simianaklasis::Command1_Click() { navigation::Go(Transition::AnimatedSolution); }

void Simianaklasis::Command2_Click() { navigation::Go(Transition::TotalNumberOfPoint); }

void Simianaklasis::Command3_Click() { navigation::Go(Transition::CurvesBack); }

void Simianaklasis::Command4_Click() { End(); }

void Simianaklasis::Command5_Click() {
    forms::Start(FollowTheCurves({*this, *Shape2, *Shape3, parastasi(), geometry::TheScene()}));
}

Simianaklasis& simianaklasis() {
    static LazyScreen<Simianaklasis> screen;
    return screen();
}

void ShowAngleCurves() {
    Scene& scene = geometry::TheScene();
    Simianaklasis& curves = simianaklasis();
    LayOutCurvesWindow(curves);
    Parastasi& diagram = parastasi();
    ShowMirrorWindow(diagram, curves, scene.radius);
    Etiketa& legend = etiketa();
    LayOutLegendWindow(legend, curves, diagram);
    SampleAngleCurves(scene);
    // Drawn afresh, also over the curves of an earlier visit: smoothed edges drawn twice darken.
    curves.Cls();
    legend.Cls();
    DrawAngleCurves(curves, scene, curves.ButtonRow());
    DrawAngleCurvesLegend(legend);
    SetTracingLines(diagram, scene, curves.Width());
}
