#include "composite/composite_drawing.h"

#include <cmath>
#include <numbers>

namespace composite {

void DrawLine(forms::Canvas& canvas, geometry::PlanePoint from, geometry::PlanePoint to,
              forms::Color color) {
    canvas.Line(from.x, from.y, to.x, to.y, color);
}

void DrawLine(forms::Canvas& canvas, geometry::PlanePoint from, geometry::PlanePoint to,
              forms::Color color, forms::Pen pen) {
    canvas.Line(from.x, from.y, to.x, to.y, color, pen);
}

void DrawPolygonCircle(forms::Canvas& canvas, double centreX, double radius, int pieces,
                       forms::Color color) {
    const double step = 2 * std::numbers::pi / pieces;
    std::vector<forms::Point2> corners;
    corners.reserve(pieces + 1);
    for (int k = 1; k <= pieces + 1; ++k)
        corners.push_back({radius * std::cos(step * k) + centreX, radius * std::sin(step * k)});
    canvas.Polyline(std::move(corners), color);
}

double RightEdge(const forms::Canvas& canvas) { return canvas.ScaleLeft() + canvas.ScaleWidth(); }

} // namespace composite
