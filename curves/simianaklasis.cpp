#include "curves/simianaklasis.h"

#include "app/forms/controls.h"
#include "app/forms/fonts.h"
#include "app/forms/lazy_screen.h"
#include "app/forms/program_end.h"
#include "app/forms/screen_metrics.h"
#include "app/introduction/eisagogiki.h"
#include "curves/etiketa.h"
#include "curves/follow_curves.h"
#include "curves/parastasi.h"
#include "geometry/scene.h"
#include "mirror/anaklasis.h"
#include "mirror/beside_mirror.h"
#include "mirror/mirror_solution.h"
#include "mirror/school_theory.h"

#include <cmath>

using namespace forms;

namespace {
QFont timesNewRoman() { return DesignedFont("Times New Roman", 11.25); }
} // namespace

Simianaklasis::Simianaklasis() : Form("CURVES FOR THE ANGLES", Qt::white) {
    move(qRound(ToPixels(60)), qRound(ToPixels(345)));
    SetClientSize(6090, 4770);

    for (auto& shape : Shape1)
        shape = new ShapeControl(*this, RGB(192, 0, 0), {0, 0, 105, 495});
    Command2 = AddButton(*this, "Total number of point", {0, 0, 1935, 975}, timesNewRoman());
    Command1 = AddButton(*this, "Animated solution", {1920, 0, 1695, 975}, timesNewRoman());
    Command5 = AddButton(*this, "FOLLOW THE CURVES", {3600, 0, 1335, 975});
    Command3 = AddButton(*this, "BACK", {4920, 0, 855, 975});
    Command4 = AddButton(*this, "END", {5760, 0, 735, 975});
    Shape2 = new ShapeControl(*this, RGB(255, 0, 0), {3840, 5520, 100, 495});
    Shape2->hide();
    Shape3 = new ShapeControl(*this, RGB(0, 192, 0), {5400, 4080, 100, 495});
    Shape3->hide();

    connect(Command1, &QPushButton::clicked, this, &Simianaklasis::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Simianaklasis::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Simianaklasis::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Simianaklasis::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Simianaklasis::Command5_Click);
}

QRectF Simianaklasis::ButtonRow() const {
    QRect row;
    for (const QPushButton* button : {Command2, Command1, Command5, Command3, Command4})
        row = row.united(button->geometry());
    return row;
}

void Simianaklasis::Command1_Click() { RunAnimatedSolution(); }

void Simianaklasis::Command2_Click() {
    geometry::Scene& scene = geometry::TheScene();
    Anaklasis& mirror = anaklasis();
    etiketa().Hide();
    mirror.Cls();
    mirror.Show();
    Hide();
    DrawMirrorSolution();
    if (mirror.Check1->Value() == 1)
        DrawSchoolTheory(mirror.AxisAngle());

    Parastasi& diagram = parastasi();
    ShowDiagramWindowBesideMirror();
    const double r = scene.radius;
    diagram.Scale(-1.1 * r, 1.1 * r, 1.1 * r, -1.1 * r);
    diagram.AutoRedraw = false;
    mirror.PlaceAandBFromScrollBars();
    diagram.Line3.SetVisible(false);
    ShowLegendWindowBesideMirror();
    mirror.paristano();
    diagram.Line3.SetEnds(0, 0, r, 0);

    const double towardsA = scene.initialAngle * scene.pi / 180;
    diagram.Circle(0, 0, r);
    diagram.Circle(scene.bx, 0, 0.5);
    diagram.Circle(scene.ax, scene.ay, 0.5);
    diagram.Line(0, 0, r * std::cos(towardsA), r * std::sin(towardsA));
    diagram.Line(0, 0, r, 0);
    diagram.Circle(0, 0, r);
    scene.pi = 4 * std::atan(1.0);
}

void Simianaklasis::Command3_Click() {
    parastasi().SetVisible(false);
    eisagogiki().Show();
    Hide();
}

void Simianaklasis::Command4_Click() { End(); }

void Simianaklasis::Command5_Click() { FollowTheCurves(); }

Simianaklasis& simianaklasis() {
    static LazyScreen<Simianaklasis> screen;
    return screen();
}
