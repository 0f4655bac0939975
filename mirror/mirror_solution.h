#pragma once

// Places the concave-mirror screen, places A from its scroll bar, searches the reflection points
// and draws the mirror, A, B and every point with its rays and its two angles. It never clears
// the screen: the callers decide whether the new picture goes over the old one.
void DrawMirrorSolution();

// The side of the square mirror screen in twips: it has to fit on the display.
double MirrorScreenSide();
