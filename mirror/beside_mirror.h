#pragma once

#include "forms/animation.h"

// The drawing window and the legend window take their places to the right of the mirror screen:
// the drawing window as a square a third of the display high at the top, the legend below it.
// Both are shown and cleared; their user scales are left to the callers, except the legend's.
void ShowDiagramWindowBesideMirror();
void ShowLegendWindowBesideMirror();

// The animated solution on the mirror screen, then the diagram and legend beside it again.
forms::Animation RunAnimatedSolution();

// The mirror screen's picture for the curves' A and B, with the school theory when it is on,
// and the angle diagram and the legend beside it; the mirror screen is already shown.
void DrawMirrorWithAngleDiagram();
