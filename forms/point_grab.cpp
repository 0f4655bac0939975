#include "forms/point_grab.h"

#include "forms/form.h"

#include <cmath>

namespace forms {

namespace {

// A little more than the circles drawn round A and B on a display 1080 pixels high.
constexpr double kReachPixels = 15;

Point2 Plus(Point2 p, Point2 offset) { return {p.x + offset.x, p.y + offset.y}; }

} // namespace

PointGrab::PointGrab(Form& form, Places places, DragTo dragTo)
    : form_(form), places_(std::move(places)), dragTo_(std::move(dragTo)) {}

bool PointGrab::Press(Point2 pixel) {
    const std::optional<int> index = pointWithinReach(pixel);
    if (!index)
        return false;
    const Point2 point = places_()[*index];
    const Point2 mouse = form_.ToUser(pixel);
    held_ = Held{*index, {point.x - mouse.x, point.y - mouse.y}};
    form_.SetMouseCursor(MouseCursor::ClosedHand);
    return true;
}

// A message box opened by the drag takes the release; the next move shows the button is up.
bool PointGrab::Move(Point2 pixel, bool buttonDown) {
    if (held_ && !buttonDown)
        held_.reset();
    if (!held_) {
        showCursorFor(pixel);
        return false;
    }
    dragTo_(held_->index, Plus(form_.ToUser(pixel), held_->offset));
    return true;
}

bool PointGrab::Release(Point2 pixel) {
    if (!held_)
        return false;
    held_.reset();
    showCursorFor(pixel);
    return true;
}

std::optional<int> PointGrab::pointWithinReach(Point2 pixel) const {
    std::optional<int> nearest;
    double nearestDistance = kReachPixels;
    const std::vector<Point2> places = places_();
    for (int i = 0; i < static_cast<int>(places.size()); ++i) {
        const Point2 at = form_.ToPixel(places[i].x, places[i].y);
        const double distance = std::hypot(at.x - pixel.x, at.y - pixel.y);
        if (distance <= nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PointGrab::showCursorFor(Point2 pixel) {
    form_.SetMouseCursor(pointWithinReach(pixel) ? MouseCursor::OpenHand : MouseCursor::Normal);
}

} // namespace forms
