#pragma once

#include "forms/segment_clip.h"

#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Form;

// Points of a form's picture that the mouse takes and moves. A press within reach of a point
// takes the nearest one, which then follows the mouse until the button is let go; a press
// anywhere else is left to the form. The cursor shows an open hand where a point can be taken, a
// closed hand while one is held, and the form's normal cursor elsewhere.
//
// The form's back end hands it the form's own mouse events, so input thrown away before it
// reaches the form (as during an animation) never takes a point.
class PointGrab {
  public:
    // Where the points are drawn now, in the form's user units.
    using Places = std::function<std::vector<Point2>()>;
    // Point `index` of the places has been dragged to `to`, in user units.
    using DragTo = std::function<void(int index, Point2 to)>;

    PointGrab(Form& form, Places places, DragTo dragTo);

    // The left mouse button and the mouse on the form, in client pixels. Each says whether the
    // grab took the event, leaving nothing for the form to do with it.
    bool Press(Point2 pixel);
    bool Move(Point2 pixel, bool buttonDown);
    bool Release(Point2 pixel);

  private:
    std::optional<int> pointWithinReach(Point2 pixel) const;
    void showCursorFor(Point2 pixel);

    Form& form_;
    Places places_;
    DragTo dragTo_;
    // The point held, and where it lay from the mouse when taken, so that it does not jump to
    // the mouse at the first move.
    struct Held {
        int index;
        Point2 offset;
    };
    std::optional<Held> held_;
};

} // namespace forms
