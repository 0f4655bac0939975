#include "forms/line_control.h"

#include "forms/projector_look.h"

#include <utility>

namespace forms {

LineControl::LineControl(const Canvas& canvas, Color color, std::function<void()> repaint)
    : canvas_(canvas), color_(color), repaint_(std::move(repaint)) {}

void LineControl::SetEnds(double x1, double y1, double x2, double y2) {
    ends_ = {{x1, y1}, {x2, y2}};
    pixelEnds_ = {canvas_.ToPixel(x1, y1), canvas_.ToPixel(x2, y2)};
    repaint_();
}

void LineControl::SetVisible(bool visible) {
    visible_ = visible;
    repaint_();
}

void LineControl::SetBorderWidth(int width) {
    width_ = width;
    repaint_();
}

Color LineControl::DrawnColor() const { return ColorInLook(color_, canvas_.BackColor()); }

int LineControl::DrawnWidth() const { return LineWidthInLook(width_); }

} // namespace forms
