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

QString PointCaption(int number, int value, const QString& pattern) {
    return Anaklasis::tr("POINT #%1=%2*RADIUS/100")
        .arg(QString::number(number), Format(value, pattern));
}

QString InitialAngleCaption(int degrees) {
    return Anaklasis::tr("INITIAL ANGLE=") + Format(degrees, "0");
}

} // namespace

Anaklasis::Anaklasis() : Form(tr("CONCAVE MIRROR"), Qt::white, Frame::Borderless) {
    curves::ExplainWithMirrorExplanations(*this);
    SetClientSize(8805, 7155);

    protosimio = new ScrollBar(*this, Qt::Horizontal, 1, 200, 70, 1, {120, 120, 2535, 255});
    protosimio->setAccessibleName(tr("distance of A"));
    DEYTEROSIMIO = new ScrollBar(*this, Qt::Horizontal, 1, 200, 50, 1, {120, 600, 2535, 255});
    DEYTEROSIMIO->setAccessibleName(tr("distance of B"));
    Allagigonias = new ScrollBar(*this, Qt::Horizontal, 10, 180, 135, 10, {0, 1080, 2535, 255});
    Allagigonias->setAccessibleName(tr("initial angle"));
    Label1 = AddLabel(*this, "Label1", {2880, 120, 2655, 495});
    Label2 = AddLabel(*this, "Label2", {2880, 600, 2415, 495});
    Label3 = AddLabel(*this, "Label3", {2760, 1080, 2655, 375});
    Command1 = AddButton(*this, tr("BACK"), {120, 1440, 1215, 375});
    Command2 = AddButton(*this, tr("END"), {1320, 1440, 1095, 375});
    MakeCancelButton(*Command2);
    Command3 = AddButton(*this, tr("EXPLANATIONS"), {2400, 1440, 2055, 375});
    Command4 = AddButton(*this, tr("Animated solution"), {120, 1800, 1695, 375});
    Check1 = new CheckBox(*this, tr("THEORY OF MIRRORS in School Science"), {5640, 0, 2055, 495});
    Check2 = new CheckBox(*this, tr("Small Angle Bunch of Rays"), {5640, 480, 2055, 495});
    goniaaxona1 = new ScrollBar(*this, Qt::Vertical, -20, 240, 120, 10, {5880, 960, 255, 1215});
    goniaaxona1->setAccessibleName(tr("axis angle"));
    deltagonia = new ScrollBar(*this, Qt::Vertical, 10, 100, 10, 10, {6240, 960, 255, 1215});
    deltagonia->setAccessibleName(tr("bunch angle"));
    Label4 = AddLabel(*this, "Label4", {4680, 1680, 1215, 495});
    Label5 = AddLabel(*this, "Label5", {6480, 1680, 1095, 495});
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{Check2, goniaaxona1, deltagonia, Label4, Label5})
        hidden->hide();

    connect(protosimio, &QScrollBar::valueChanged, this, &Anaklasis::protosimio_Change);
    connect(DEYTEROSIMIO, &QScrollBar::valueChanged, this, &Anaklasis::DEYTEROSIMIO_Change);
    connect(Allagigonias, &QScrollBar::valueChanged, this, &Anaklasis::Allagigonias_Change);
    connect(goniaaxona1, &QScrollBar::valueChanged, this, &Anaklasis::goniaaxona1_Change);
    connect(deltagonia, &QScrollBar::valueChanged, this, &Anaklasis::deltagonia_Change);
    connect(Check1, &QCheckBox::toggled, this, &Anaklasis::Check1_Click);
    connect(Check2, &QCheckBox::toggled, this, &Anaklasis::Check2_Click);
    connect(Command1, &QPushButton::clicked, this, &Anaklasis::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Anaklasis::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Anaklasis::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Anaklasis::Command4_Click);
    new PointGrab(
        *this, [this] { return draggablePoints(); },
        [this](int point, Point2 to) { point_Drag(point, to); });
    Tomes::OnZoomChange([] { anaklasis().ShowSchoolTheory(); });
}

// B's distance shows two decimals here and none after a change of its scroll bar.
void Anaklasis::Load() {
    Label1->setText(PointCaption(1, protosimio->Value(), "0"));
    Label2->setText(PointCaption(2, DEYTEROSIMIO->Value(), "0.00"));
    Label3->setText(InitialAngleCaption(Allagigonias->Value()));
    Label5->setText(tr("Angle =") + Format(std::numbers::pi / deltagonia->Value(), "0.00"));
    paristano();
}

void Anaklasis::paristano() {
    PlaceAandBFromScrollBars();
    DrawAngleDiagramAndLegend(parastasi(), etiketa());
}

QString Anaklasis::PictureCaption() const {
    return curves::MirrorCaption(protosimio->Value(), Allagigonias->Value(), DEYTEROSIMIO->Value(),
                                 geometry::TheScene().pointCount);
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
    Label4->setText(tr("angle of axis= ") + Format(psi * 180 / std::numbers::pi, "0.0"));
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
    Label5->setText(tr("angle= ") + Format(delta * 180 / std::numbers::pi, "0.00"));
    DrawSmallAngleBunch(*this, zoom, s, square, psi, delta);
    if (imageIsFinite)
        DrawZoomedImage(zoom, s, square, zoom.CentreControlPlaces());
}

void Anaklasis::hideZoomWindow() {
    Tomes& zoom = tomes();
    zoom.Hide();
    zoom.SetVisible(false);
    deltagonia->setVisible(false);
    Label5->setVisible(false);
}

void Anaklasis::Redraw() {
    Cls();
    DrawSolution();
    if (Check1->Value() == 1)
        ShowSchoolTheory();
    paristano();
}

void Anaklasis::RedrawWithSchoolTheory() {
    DrawSolution();
    ShowSchoolTheory();
}

void Anaklasis::protosimio_Change() {
    Label1->setText(PointCaption(1, protosimio->Value(), "0"));
    Redraw();
}

void Anaklasis::DEYTEROSIMIO_Change() {
    geometry::Scene& scene = geometry::TheScene();
    scene.bx = scene.radius * static_cast<double>(DEYTEROSIMIO->Value() / 100.0f);
    Label2->setText(PointCaption(2, DEYTEROSIMIO->Value(), "0"));
    Redraw();
}

void Anaklasis::Allagigonias_Change() {
    geometry::TheScene().initialAngle = Allagigonias->Value();
    Label3->setText(InitialAngleCaption(geometry::TheScene().initialAngle));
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
    for (QWidget* dependant : std::initializer_list<QWidget*>{goniaaxona1, Label4, Check2})
        dependant->setVisible(on);
    const bool bunchOn = on && Check2->Value() == 1;
    deltagonia->setVisible(bunchOn);
    Label5->setVisible(bunchOn);
    if (!on)
        HideZoomWindowIfOpen(); // its picture belongs to the overlay just switched off
    Cls();
    if (on)
        RedrawWithSchoolTheory();
    else
        DrawSolution();
}

// Switching the bunch off clears the picture, so that no stale bunch of rays stays behind.
void Anaklasis::Check2_Click() {
    const bool theoryOn = Check1->Value() == 1;
    deltagonia->setVisible(theoryOn);
    Label5->setVisible(theoryOn);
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
void Anaklasis::point_Drag(int point, Point2 to) {
    using geometry::RangeOf;
    const double r = geometry::TheScene().radius;
    const geometry::PlanePoint at{to.x, to.y};
    if (point == PointA) {
        const geometry::PlaceOfA a =
            geometry::BarValuesForA(at, r, RangeOf(*protosimio), RangeOf(*Allagigonias),
                                    {protosimio->Value(), Allagigonias->Value()});
        protosimio->SetValue(a.distance);
        Allagigonias->SetValue(a.direction);
    } else {
        DEYTEROSIMIO->SetValue(geometry::BarValueForB(at, r, RangeOf(*DEYTEROSIMIO)));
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
