#include "mirror/beside_mirror.h"

#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"
#include "mirror/anaklasis.h"
#include "mirror/animation.h"

#include <cmath>

using forms::Screen::Height;
using forms::Screen::Width;

void ShowDiagramWindowBesideMirror() {
    Parastasi& diagram = parastasi();
    diagram.ShowBeside(anaklasis());
    diagram.Cls();
}

void ShowLegendWindowBesideMirror() {
    Etiketa& legend = etiketa();
    legend.Accompany(anaklasis());
    legend.SetTop(parastasi().Height() + simianaklasis().Top());
    legend.SetLeft(anaklasis().Width());
    legend.SetWidth(Width() - anaklasis().Width());
    legend.SetHeight(Height() - parastasi().Height());
    // A little room above the first line, whose thick colour sample would be cut in half by
    // the top edge.
    legend.Scale(-200, 184, 0, -20);
    legend.Cls();
    legend.Show();
}

// The animation draws frames that no later redraw keeps, so the mirror screen keeps nothing
// while it runs.
forms::Animation RunAnimatedSolution() {
    Anaklasis& mirror = anaklasis();
    etiketa().Cls();
    parastasi().Cls();
    etiketa().Hide();
    parastasi().SetVisible(false);
    mirror.Cls();
    mirror.AutoRedraw = false;
    mirror.Show();
    co_await AnimateSolution();
    mirror.AutoRedraw = true;
    ShowDiagramWindowBesideMirror();
    ShowLegendWindowBesideMirror();
    parastasi().SetVisible(true);
    mirror.paristano();
    etiketa().SetVisible(true);
    mirror.ResultHeard(); // its end said how many points it found
}

void DrawMirrorWithAngleDiagram() {
    geometry::Scene& scene = geometry::TheScene();
    Anaklasis& mirror = anaklasis();
    mirror.DrawSolution();
    if (mirror.Check1->Value() == 1)
        mirror.ShowSchoolTheory();

    Parastasi& diagram = parastasi();
    ShowDiagramWindowBesideMirror();
    const double r = scene.radius;
    diagram.ScaleToMirror(r);
    mirror.PlaceAandBFromScrollBars();
    diagram.Line3.SetVisible(false);
    ShowLegendWindowBesideMirror();
    mirror.paristano();
    diagram.Line3.SetEnds(0, 0, r, 0);

    const double towardsA = scene.Radians(scene.initialAngle);
    diagram.Circle(0, 0, r);
    diagram.Circle(scene.bx, 0, 0.5);
    diagram.Circle(scene.ax, scene.ay, 0.5);
    diagram.Line(0, 0, r * std::cos(towardsA), r * std::sin(towardsA));
    diagram.Line(0, 0, r, 0);
    diagram.Circle(0, 0, r);
    mirror.ResultHeard(); // in the description of the screen, as it opens
}
