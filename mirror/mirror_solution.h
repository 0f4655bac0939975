#pragma once

namespace forms {
class Canvas;
}
namespace geometry {
struct Scene;
}

// Places A from its scroll bar's value protosimio, searches the reflection points and draws the
// mirror, A, B and every point with its rays and its two angles on the mirror screen, which is
// already placed and scaled. It never clears the screen: the callers decide whether the new
// picture goes over the old one.
void DrawMirrorSolution(forms::Canvas& screen, geometry::Scene& s, int protosimio);

// The side of the square mirror screen in twips: it has to fit on the display.
double MirrorScreenSide();
