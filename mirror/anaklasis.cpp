#include "mirror/anaklasis.h"

#include "curves/etiketa.h"
#include "curves/mirror_problem.h"
#include "curves/parastasi.h"
#include "forms/controls.h"
#include "forms/format.h"
#include "forms/lazy_screen.h"
#include "forms/point_grab.h"
#include "forms/program_end.h"
#include "geometry/dragged_points.h"
#include "geometry/scene.h"
#include "mirror/angle_diagram.h"
#include "mirror/mirror_solution.h"
#include "mirror/school_theory.h"
#include "mirror/small_angle_bunch.h"
#include "mirror/tomes.h"
#include "navigation/navigation.h"

#include <numbers>

using namespace forms;

namespace {

forms::Text PointCaption(int number, int value, std::string_view pattern) {
    return Anaklasis::tr("POINT #%1=%2*RADIUS/100").Arg(number).Arg(Format(value, pattern));
}

forms::Text InitialAngleCaption(int degrees) {
    return Anaklasis::tr("INITIAL ANGLE=") + Format(degrees, "0");
}

template <class... Controls> void SetControlsVisible(bool visible, Controls*... controls) {
    (controls->SetVisible(visible), ...);
}

} // namespace

Anaklasis::Anaklasis() : Form(tr("CONCAVE MIRROR"), forms::kWhite, Frame::Borderless) {
    curves::ExplainWithMirrorExplanations(*this);
    SetClientSize(8805, 7155);

    protosimio = AddScrollBar(*this, Orientation::Horizontal, 1, 200, 70, 1, {120, 120, 2535, 255});
    protosimio->SetAccessibleName(tr("distance of A"));
    DEYTEROSIMIO =
        AddScrollBar(*this, Orientation::Horizontal, 1, 200, 50, 1, {120, 600, 2535, 255});
    DEYTEROSIMIO->SetAccessibleName(tr("distance of B"));
    Allagigonias =
        AddScrollBar(*this, Orientation::Horizontal, 10, 180, 135, 10, {0, 1080, 2535, 255});
    Allagigonias->SetAccessibleName(tr("initial angle"));
    Label1 = AddLabel(*this, "Label1", {2880, 120, 2655, 495});
    Label2 = AddLabel(*this, "Label2", {2880, 600, 2415, 495});
    Label3 = AddLabel(*this, "Label3", {2760, 1080, 2655, 375});
    Command1 = AddButton(*this, tr("BACK"), {120, 1440, 1215, 375});
    Command2 = AddButton(*this, tr("END"), {1320, 1440, 1095, 375});
    Command2->MakeCancel();
    Command3 = AddButton(*this, tr("EXPLANATIONS"), {2400, 1440, 2055, 375});
    Command4 = AddButton(*this, tr("Animated solution"), {120, 1800, 1695, 375});
    Check1 = AddCheckBox(*this, tr("THEORY OF MIRRORS in School Science"), {5640, 0, 2055, 495});
    Check2 = AddCheckBox(*this, tr("Small Angle Bunch of Rays"), {5640, 480, 2055, 495});
    goniaaxona1 =
        AddScrollBar(*this, Orientation::Vertical, -20, 240, 120, 10, {5880, 960, 255, 1215});
    goniaaxona1->SetAccessibleName(tr("axis angle"));
    deltagonia =
        AddScrollBar(*this, Orientation::Vertical, 10, 100, 10, 10, {6240, 960, 255, 1215});
    deltagonia->SetAccessibleName(tr("bunch angle"));
    Label4 = AddLabel(*this, "Label4", {4680, 1680, 1215, 495});
    Label5 = AddLabel(*this, "Label5", {6480, 1680, 1095, 495});
    SetControlsVisible(false, Check2, goniaaxona1, deltagonia, Label4, Label5);
    // Each label shows what its scroll bar sets: A's and B's distances, A's direction, the axis
    // and the bunch as angles.
    Label1->Describes(*protosimio);
    Label2->Describes(*DEYTEROSIMIO);
    Label3->Describes(*Allagigonias);
    Label4->Describes(*goniaaxona1);
    Label5->Describes(*deltagonia);
    AttachHandlers();
}

void Anaklasis::AttachHandlers() {
    protosimio->OnChange([this] { protosimio_Change(); });
    DEYTEROSIMIO->OnChange([this] { DEYTEROSIMIO_Change(); });
    Allagigonias->OnChange([this] { Allagigonias_Change(); });
    goniaaxona1->OnChange([this] { goniaaxona1_Change(); });
    deltagonia->OnChange([this] { deltagonia_Change(); });
    Check1->OnClick([this] { Check1_Click(); });
    Check2->OnClick([this] { Check2_Click(); });
    Command1->OnClick([this] { Command1_Click(); });
    Command2->OnClick([this] { Command2_Click(); });
    Command3->OnClick([this] { Command3_Click(); });
    Command4->OnClick([this] { Command4_Click(); });
    GrabPoints([this] { return draggablePoints(); },
               [this](int point, Point2 to) { point_Drag(point, to); });
    Tomes::OnZoomChange([] { anaklasis().ShowSchoolTheory(); });
}

// B's distance shows two decimals here and none after a change of its scroll bar.
void Anaklasis::Load() {
    Label1->SetCaption(PointCaption(1, protosimio->Value(), "0"));
    Label2->SetCaption(PointCaption(2, DEYTEROSIMIO->Value(), "0.00"));
    Label3->SetCaption(InitialAngleCaption(Allagigonias->Value()));
    Label5->SetCaption(tr("Angle =") + Format(std::numbers::pi / deltagonia->Value(), "0.00"));
    paristano();
    SayScrollBarValues();
}

void Anaklasis::paristano() {
    PlaceAandBFromScrollBars();
    DrawAngleDiagramAndLegend(parastasi(), etiketa());
}

// With the school theory shown, its image point, and with the bunch, where its rays cross.
forms::Text Anaklasis::PictureCaption() const {
    const geometry::Scene& scene = geometry::TheScene();
    return forms::JoinedParts({curves::MirrorCaption(protosimio->Value(), Allagigonias->Value(),
                                                     DEYTEROSIMIO->Value(), scene),
                               Check1->Value() == 1 ? curves::ImagePointSaid(scene) : forms::Text(),
                               bunchCrossings_});
}

void Anaklasis::PlaceAandBFromScrollBars() const {
    geometry::TheScene().PlaceAandB(protosimio->Value(), DEYTEROSIMIO->Value(),
                                    Allagigonias->Value());
}

double Anaklasis::AxisAngle() const {
    return goniaaxona1->Value() * static_cast<double>(geometry::TheScene().initialAngle) / 100;
}

void Anaklasis::placeForSolution() {
    const double r = geometry::TheScene().radius;
    AutoRedraw = true;
    SetTop(0);
    SetLeft(0);
    SetWidth(MirrorScreenSide());
    SetHeight(Width());
    Scale(-2 * r, 2 * r, 2 * r, -2 * r);
    Line(-2 * r, 0, 2 * r, 0);
    Line(0, -2 * r, 0, 2 * r);
    Show();
}

void Anaklasis::DrawSolution() {
    placeForSolution();
    DrawMirrorSolution(*this, geometry::TheScene(), protosimio->Value());
}

// The captions and the zoom window change where they always did between the drawings, since
// text placement in the projector look keeps clear of the controls.
void Anaklasis::ShowSchoolTheory() {
    geometry::Scene& s = geometry::TheScene();
    const double psi = PoleDirection(s, AxisAngle());
    Label4->SetCaption(tr("angle of axis= ") + Format(psi * 180 / std::numbers::pi, "0.0"));
    const bool imageIsFinite = DrawSchoolTheory(*this, s, psi);
    if (Check2->Value() == 1)
        showZoomWindow(psi, imageIsFinite);
    else
        hideZoomWindow();
    if (imageIsFinite)
        DrawImagePoint(*this, s);
}

// An image at infinity gets neither the image point nor its words, and the window then shows
// the focal region.
void Anaklasis::showZoomWindow(double psi, bool imageIsFinite) {
    geometry::Scene& s = geometry::TheScene();
    Tomes& zoom = tomes();
    zoom.ShowBeside(*this);
    SetZoom(s, zoom.Bars());
    const geometry::ZoomSquare square = CurrentZoomSquare(s);
    zoom.ShowAround(square, s.radius, s.zoomDivisor);
    const double delta = BunchAngle(deltagonia->Value());
    Label5->SetCaption(tr("angle= ") + Format(delta * 180 / std::numbers::pi, "0.00"));
    bunchCrossings_ =
        curves::BunchCrossingsSaid(s, DrawSmallAngleBunch(*this, zoom, s, square, psi, delta));
    zoom.SayCrossings(bunchCrossings_);
    if (imageIsFinite)
        DrawZoomedImage(zoom, s, square, zoom.CentreControlPlaces());
}

void Anaklasis::hideZoomWindow() {
    bunchCrossings_ = {};
    Tomes& zoom = tomes();
    zoom.Hide();
    zoom.SetVisible(false);
    SetControlsVisible(false, deltagonia, Label5);
}

void Anaklasis::Redraw() {
    Cls();
    DrawSolution();
    if (Check1->Value() == 1)
        ShowSchoolTheory();
    paristano();
    SayScrollBarValues();
    sayChangedResult();
}

void Anaklasis::RedrawWithSchoolTheory() {
    DrawSolution();
    ShowSchoolTheory();
    SayScrollBarValues();
    sayChangedResult();
}

// Read from the scene the picture was drawn from: the points of the last drawing, and the image
// point the school theory last constructed, which it shows while it is on.
forms::ResultParts Anaklasis::resultShown() const {
    const geometry::Scene& scene = geometry::TheScene();
    return {curves::PointsFound(scene.pointCount),
            Check1->Value() == 1 ? curves::ImagePointSaid(scene) : forms::Text()};
}

void Anaklasis::sayChangedResult() { heard_.Changed(resultShown()); }

void Anaklasis::ResultHeard() { heard_.Heard(resultShown()); }

// A screen reader says the distances in % of the radius, the angles in degrees, the axis as the
// direction its label shows and the bunch by the angle between its rays.
void Anaklasis::SayScrollBarValues() const {
    protosimio->SetValueText(tr("%1 % of the radius").Arg(protosimio->Value()));
    DEYTEROSIMIO->SetValueText(tr("%1 % of the radius").Arg(DEYTEROSIMIO->Value()));
    Allagigonias->SetValueText(tr("%1°").Arg(Allagigonias->Value()));
    const double psi = PoleDirection(geometry::TheScene(), AxisAngle());
    goniaaxona1->SetValueText(tr("%1°").Arg(Format(psi * 180 / std::numbers::pi, "0.0")));
    const double bunch = BunchAngle(deltagonia->Value()) * 180 / std::numbers::pi;
    deltagonia->SetValueText(tr("%1°").Arg(Format(bunch, "0.00")));
}

void Anaklasis::protosimio_Change() {
    Label1->SetCaption(PointCaption(1, protosimio->Value(), "0"));
    Redraw();
}

void Anaklasis::DEYTEROSIMIO_Change() {
    geometry::Scene& scene = geometry::TheScene();
    scene.bx = scene.radius * static_cast<double>(DEYTEROSIMIO->Value() / 100.0f);
    Label2->SetCaption(PointCaption(2, DEYTEROSIMIO->Value(), "0"));
    Redraw();
}

void Anaklasis::Allagigonias_Change() {
    geometry::TheScene().initialAngle = Allagigonias->Value();
    Label3->SetCaption(InitialAngleCaption(geometry::TheScene().initialAngle));
    Redraw();
}

// Both bars are visible only while the school theory is on, so neither asks for it.
void Anaklasis::goniaaxona1_Change() {
    Cls();
    RedrawWithSchoolTheory();
}

void Anaklasis::deltagonia_Change() { goniaaxona1_Change(); }

// Switching the school theory off clears the picture, so that no overlay stays behind.
void Anaklasis::Check1_Click() {
    const bool on = Check1->Value() == 1;
    SetControlsVisible(on, goniaaxona1, Label4, Check2);
    SetControlsVisible(on && Check2->Value() == 1, deltagonia, Label5);
    if (!on)
        HideZoomWindowIfOpen(); // its picture belongs to the overlay just switched off
    Cls();
    if (on) {
        RedrawWithSchoolTheory();
    } else {
        DrawSolution();
        sayChangedResult();
    }
}

// Switching the bunch off clears the picture, so that no stale bunch of rays stays behind.
void Anaklasis::Check2_Click() {
    const bool theoryOn = Check1->Value() == 1;
    SetControlsVisible(theoryOn, deltagonia, Label5);
    if (Check2->Value() == 0)
        Cls();
    if (theoryOn)
        RedrawWithSchoolTheory();
    else
        DrawSolution();
}

std::vector<Point2> Anaklasis::draggablePoints() const {
    const geometry::Scene& scene = geometry::TheScene();
    return {{scene.ax, scene.ay}, {scene.bx, 0}};
}

// The points move through their scroll bars, whose Change handlers redraw as for a move of the
// bar. SetValue raises Change only for a new value, so a drag redraws once for each new value,
// not for each move of the mouse.
void Anaklasis::point_Drag(int point, Point2 at) {
    const double r = geometry::TheScene().radius;
    if (point == PointA) {
        const geometry::PlaceOfA a =
            geometry::BarValuesForA(at, r, {protosimio->Min(), protosimio->Max()},
                                    {Allagigonias->Min(), Allagigonias->Max()},
                                    {protosimio->Value(), Allagigonias->Value()});
        protosimio->SetValue(a.distance);
        Allagigonias->SetValue(a.direction);
    } else {
        DEYTEROSIMIO->SetValue(
            geometry::BarValueForB(at, r, {DEYTEROSIMIO->Min(), DEYTEROSIMIO->Max()}));
    }
}

void Anaklasis::Command1_Click() { navigation::Go(navigation::Transition::MirrorBack); }

void Anaklasis::Command2_Click() { End(); }

void Anaklasis::Command3_Click() { ShowExplanations(); }

void Anaklasis::Command4_Click() { navigation::Go(navigation::Transition::AnimatedSolution); }

Anaklasis& anaklasis() {
    static LazyScreen<Anaklasis> screen;
    return screen();
}
