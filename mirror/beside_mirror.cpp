#include "mirror/beside_mirror.h"

#include "app/forms/screen_metrics.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "mirror/anaklasis.h"
#include "mirror/animation.h"

using forms::Screen::Height;
using forms::Screen::Width;

void ShowDiagramWindowBesideMirror() {
    Parastasi& diagram = parastasi();
    diagram.SetLeft(anaklasis().Width());
    diagram.SetHeight(Height() / 3);
    diagram.SetWidth(diagram.Height());
    diagram.SetVisible(true);
    diagram.Show();
    diagram.Cls();
}

void ShowLegendWindowBesideMirror() {
    Etiketa& legend = etiketa();
    legend.SetTop(parastasi().Height() + simianaklasis().Top());
    legend.SetLeft(anaklasis().Width());
    legend.SetWidth(Width() - anaklasis().Width());
    legend.SetHeight(Height() - parastasi().Height());
    legend.Scale(-200, 180, 0, -20);
    legend.Cls();
    legend.Show();
}

// The animation draws frames that no later redraw keeps, so the mirror screen keeps nothing
// while it runs.
void RunAnimatedSolution() {
    Anaklasis& mirror = anaklasis();
    etiketa().Cls();
    parastasi().Cls();
    etiketa().Hide();
    parastasi().SetVisible(false);
    mirror.Cls();
    mirror.AutoRedraw = false;
    mirror.Show();
    AnimateSolution();
    mirror.AutoRedraw = true;
    ShowDiagramWindowBesideMirror();
    ShowLegendWindowBesideMirror();
    parastasi().SetVisible(true);
    mirror.paristano();
    etiketa().SetVisible(true);
}
