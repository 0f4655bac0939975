/*
 * Keeps one coloured frame around the control that has the keyboard, moving it from window to
 * window as focus changes. A focus change or an outside call leads to follow(), which finds the
 * focused widget, gathers what lies around it and asks FocusRingAround for a rectangle to fill.
 * The ring is a child of the window it marks, so its coordinates are that window's.
 */
#include "forms/qt/focus_ring.h"

#include "forms/qt/form_window.h"
#include "forms/qt/stage.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace forms {
namespace {

const QColor kRingColor(0, 0, 160);

// Spans that only touch, such as 0 to 10 and 10 to 20, do not overlap.
bool SpansOverlap(double aFrom, double aTo, double bFrom, double bTo) {
    return aFrom < bTo && bFrom < aTo;
}

// Everything on the window the ring must leave uncovered: the other controls and the texts of
// the picture.
std::vector<QRectF> ObstaclesAround(const QWidget& target, const QWidget& ring) {
    QWidget* window = WindowOf(target);
    std::vector<QRectF> obstacles;
    for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != &target && child != &ring && child->isVisible() && !child->isWindow())
            obstacles.emplace_back(child->geometry());
    if (const Form* picture = qt::FormOf(window))
        for (const PixelBox& text : picture->TextBoxes())
            obstacles.emplace_back(text.left, text.top, text.width, text.height);
    return obstacles;
}

class FocusRing : public QWidget {
  public:
    FocusRing() {
        // Clicks pass through to the control beneath, and with no background painted that control
        // stays visible inside the frame.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setObjectName(kFocusRingName);
        connect(qApp, &QApplication::focusChanged, this, [this] { follow(); });
    }

    void follow() {
        QWidget* target = QApplication::focusWidget();
        // A window itself has no control to ring.
        if (!target || target == WindowOf(*target)) {
            hide();
            return;
        }
        QWidget* window = WindowOf(*target);
        // Reparenting comes before the geometry, which is relative to the parent, and it hides the
        // widget, so show() must follow.
        if (parentWidget() != window)
            setParent(window);
        const QRect control(target->mapTo(window, QPoint(0, 0)), target->size());
        setGeometry(FocusRingAround(control, ObstaclesAround(*target, *this), window->rect()));
        show();
        raise();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(kRingColor, kFocusRingWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        // The pen is centred on the outline, so without the inset its outer half would be clipped
        // at the widget's edge.
        const int inset = kFocusRingWidth / 2;
        p.drawRect(rect().adjusted(inset, inset, -inset, -inset));
    }
};

// A window deletes the ring along with its other children; this pointer then becomes null instead
// of dangling.
QPointer<FocusRing> ring;

} // namespace

QRect FocusRingAround(const QRect& control, const std::vector<QRectF>& obstacles,
                      const QRect& client) {
    const QRectF c(control);
    // How far the ring reaches out on each side; what it cannot reach outside it covers inside.
    double left = std::min<double>(kFocusRingWidth, c.left() - client.left());
    double top = std::min<double>(kFocusRingWidth, c.top() - client.top());
    // Left plus width, because QRect::right() is one pixel less than the true edge that QRectF
    // reports.
    double right = std::min<double>(kFocusRingWidth, client.left() + client.width() - c.right());
    double bottom = std::min<double>(kFocusRingWidth, client.top() + client.height() - c.bottom());
    for (const QRectF& o : obstacles) {
        // Rebuilt for each obstacle from the reaches as cut so far, so one already cleared costs
        // no further side. Obstacles wholly inside the control are ignored.
        const QRectF ringBox = c.adjusted(-left, -top, right, bottom);
        if (!ringBox.intersects(o) || c.contains(o))
            continue;
        const bool besideRows = SpansOverlap(o.top(), o.bottom(), c.top(), c.bottom());
        const bool besideColumns = SpansOverlap(o.left(), o.right(), c.left(), c.right());
        const double gapLeft = std::max(0.0, c.left() - o.right());
        const double gapRight = std::max(0.0, o.left() - c.right());
        const double gapAbove = std::max(0.0, c.top() - o.bottom());
        const double gapBelow = std::max(0.0, o.top() - c.bottom());
        const bool onLeft = o.center().x() < c.center().x();
        const bool above = o.center().y() < c.center().y();
        double& across = onLeft ? left : right;
        double& upDown = above ? top : bottom;
        // With a ring 4 wide, a control ending at (180, 40) and a neighbour starting at (183, 41),
        // the gaps are 3 across and 1 down: right is cut to 3 and bottom stays 4. An overlapping
        // neighbour gives a gap of 0.
        const double acrossGap = onLeft ? gapLeft : gapRight;
        const double upDownGap = above ? gapAbove : gapBelow;
        // A neighbour in the same rows is cleared sideways, one in the same columns up or down;
        // one off a corner is cleared on the side that keeps more of the ring outside.
        if (besideRows || (!besideColumns && acrossGap >= upDownGap))
            across = std::min(across, acrossGap);
        else
            upDown = std::min(upDown, upDownGap);
    }
    // Rounds down so that a gap of 2.5 yields 2 and the ring stays off the obstacle; a control
    // sticking out of the client area gives a negative reach, which becomes 0.
    const auto whole = [](double reach) { return std::max(0, int(std::floor(reach))); };
    return control.adjusted(-whole(left), -whole(top), whole(right), whole(bottom));
}

void ShowFocusRing(bool on) {
    if (!on) {
        delete ring;
        return;
    }
    if (!ring)
        ring = new FocusRing;
    // Called at once because a control may already have the focus, and no focus change would then
    // announce it.
    ring->follow();
}

void FollowFocusRing(const QWidget& window) {
    // A ring last placed on another window is left alone.
    if (ring && ring->parentWidget() == &window)
        ring->follow();
}

} // namespace forms
