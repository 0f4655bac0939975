#include "composite/composite_drawing.h"

#include <cmath>
#include <numbers>

namespace composite {

void DrawLine(forms::Canvas& canvas, geometry::PlanePoint from, geometry::PlanePoint to,
              const QColor& color) {
    canvas.Line(from.x, from.y, to.x, to.y, color);
}

void DrawLine(forms::Canvas& canvas, geometry::PlanePoint from, geometry::PlanePoint to,
              const QColor& color, forms::Pen pen) {
    canvas.Line(from.x, from.y, to.x, to.y, color, pen);
}

void DrawPolygonCircle(forms::Canvas& canvas, double centreX, double radius, int pieces,
                       const QColor& color) {
    const double step = 2 * std::numbers::pi / pieces;
    const auto rim = [&](int k) {
        return geometry::PlanePoint{radius * std::cos(step * k) + centreX,
                                    radius * std::sin(step * k)};
    };
    for (int k = 1; k <= pieces; ++k)
        DrawLine(canvas, rim(k), rim(k + 1), color);
}

double RightEdge(const forms::Canvas& canvas) { return canvas.ScaleLeft() + canvas.ScaleWidth(); }

} // namespace composite
