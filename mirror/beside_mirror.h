#pragma once

// The drawing window and the legend window take their places to the right of the mirror screen:
// the drawing window as a square a third of the display high at the top, the legend below it.
// Both are shown and cleared; their user scales are left to the callers, except the legend's.
void ShowDiagramWindowBesideMirror();
void ShowLegendWindowBesideMirror();

// The animated solution on the mirror screen, then the diagram and legend beside it again.
void RunAnimatedSolution();
