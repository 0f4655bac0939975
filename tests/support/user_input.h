#pragma once

#include <QPoint>
#include <QRect>
#include <QStyle>

class QAbstractButton;
class QScrollBar;

// A user's gestures, sent as mouse and key events to where the user would aim them.
namespace user_input {

// Where a part of the bar (an arrow, the thumb, a page area) lies, in the bar's coordinates.
QRect PartOf(const QScrollBar& bar, QStyle::SubControl part);

// Where on the button the user clicks: a check box's or option button's indicator, or the middle.
QPoint AimAt(QAbstractButton& button);

// True when the button took the click (nothing lay over the place aimed at).
bool Click(QAbstractButton& button);

enum class BarGesture { ArrowUp, ArrowDown, PageUp, PageDown, Drag, KeyStep, KeyPage };
constexpr int kBarGestureCount = 7;

// `fraction` in [0, 1]: where along the groove a drag ends; the key gestures use its side to
// choose the direction.
void Move(QScrollBar& bar, BarGesture gesture, double fraction);

} // namespace user_input
