#include "forms/point_grab.h"

#include "forms/form.h"

#include <QMouseEvent>
#include <QtMath>

namespace forms {

namespace {

// A little more than the circles drawn round A and B on a display 1080 pixels high.
constexpr double kReachPixels = 15;

Point2 Plus(Point2 p, Point2 offset) { return {p.x + offset.x, p.y + offset.y}; }

} // namespace

PointGrab::PointGrab(Form& form, Places places, DragTo dragTo)
    : QObject(&form), form_(form), places_(std::move(places)), dragTo_(std::move(dragTo)) {
    // The cursor has to change as the mouse passes over a point, with no button held.
    form_.setMouseTracking(true);
    form_.installEventFilter(this);
}

bool PointGrab::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &form_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return press(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseMove:
        return move(static_cast<const QMouseEvent&>(*event));
    case QEvent::MouseButtonRelease:
        return release(static_cast<const QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool PointGrab::press(const QMouseEvent& event) {
    if (event.button() != Qt::LeftButton)
        return false;
    const std::optional<int> index = pointWithinReach(event.position());
    if (!index)
        return false;
    const Point2 point = places_()[*index];
    const Point2 mouse = form_.ToUser(FromQt(event.position()));
    held_ = Held{*index, {point.x - mouse.x, point.y - mouse.y}};
    form_.setCursor(Qt::ClosedHandCursor);
    return true;
}

// A message box opened by the drag takes the release; the next move shows the button is up.
bool PointGrab::move(const QMouseEvent& event) {
    if (held_ && !(event.buttons() & Qt::LeftButton))
        held_.reset();
    if (!held_) {
        showCursorFor(event.position());
        return false;
    }
    dragTo_(held_->index, Plus(form_.ToUser(FromQt(event.position())), held_->offset));
    return true;
}

bool PointGrab::release(const QMouseEvent& event) {
    if (!held_ || event.button() != Qt::LeftButton)
        return false;
    held_.reset();
    showCursorFor(event.position());
    return true;
}

std::optional<int> PointGrab::pointWithinReach(QPointF pixel) const {
    std::optional<int> nearest;
    double nearestDistance = kReachPixels;
    const std::vector<Point2> places = places_();
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const QPointF at = ToQt(form_.ToPixel(places[i].x, places[i].y));
        const double distance = qHypot(at.x() - pixel.x(), at.y() - pixel.y());
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PointGrab::showCursorFor(QPointF pixel) {
    if (pointWithinReach(pixel))
        form_.setCursor(Qt::OpenHandCursor);
    else
        form_.unsetCursor();
}

} // namespace forms
