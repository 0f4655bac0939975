#include "forms/line_control.h"

#include "forms/projector_look.h"
#include "forms/qt/qt_types.h"

#include <QPainter>

namespace forms {

LineControl::LineControl(const Canvas& canvas, Color color, std::function<void()> repaint)
    : canvas_(canvas), color_(color), repaint_(std::move(repaint)) {}

void LineControl::SetEnds(double x1, double y1, double x2, double y2) {
    ends_ = {{x1, y1}, {x2, y2}};
    pixelFrom_ = canvas_.ToPixel(x1, y1);
    pixelTo_ = canvas_.ToPixel(x2, y2);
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

void LineControl::PaintOn(QPainter& painter) const {
    if (!visible_)
        return;
    painter.setPen(QPen(ToQt(ColorInLook(color_, canvas_.BackColor())), LineWidthInLook(width_)));
    painter.drawLine(QLineF(pixelFrom_.x, pixelFrom_.y, pixelTo_.x, pixelTo_.y));
}

} // namespace forms
