#pragma once

#include "forms/segment_clip.h"

#include <QObject>
#include <QPointF>
#include <functional>
#include <optional>
#include <vector>

class QMouseEvent;

namespace forms {

class Form;

// Points of a form's picture that the mouse takes and moves. A press within reach of a point
// takes the nearest one, which then follows the mouse until the button is let go; a press
// anywhere else is left to the form. The cursor shows an open hand where a point can be taken, a
// closed hand while one is held, and the form's normal cursor elsewhere.
//
// It belongs to the form, and filters the form's own mouse events, so input thrown away before
// it reaches the form (as during an animation) never takes a point.
class PointGrab : public QObject {
  public:
    // Where the points are drawn now, in the form's user units.
    using Places = std::function<std::vector<Point2>()>;
    // Point `index` of the places has been dragged to `to`, in user units.
    using DragTo = std::function<void(int index, Point2 to)>;

    PointGrab(Form& form, Places places, DragTo dragTo);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool press(const QMouseEvent& event);
    bool move(const QMouseEvent& event);
    bool release(const QMouseEvent& event);
    std::optional<int> pointWithinReach(QPointF pixel) const;
    void showCursorFor(QPointF pixel);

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
