#pragma once

#include "forms/canvas.h"
#include "forms/text.h"
#include "geometry/composite_mirror.h"

// Drawing steps shared by the mirrors and their rays, in the screen's user units.
namespace composite {

void DrawLine(forms::Canvas& canvas, geometry::PlanePoint from, geometry::PlanePoint to,
              forms::Color color);
void DrawLine(forms::Canvas& canvas, geometry::PlanePoint from, geometry::PlanePoint to,
              forms::Color color, forms::Pen pen);
// A circle about the axis point (centreX, 0) drawn as a chain of straight pieces, so that it
// takes the current DrawStyle piece by piece.
void DrawPolygonCircle(forms::Canvas& canvas, double centreX, double radius, int pieces,
                       forms::Color color);
// The abscissa of the drawing's right edge, which the display's shape decides.
double RightEdge(const forms::Canvas& canvas);

} // namespace composite
