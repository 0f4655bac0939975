#pragma once

#include <QRect>
#include <vector>

class QWidget;

namespace forms {

// In the projector look a thick ring round the control that has the keyboard, drawn above the
// window's other controls: the toolkit's own focus marks are a pixel wide and pale.
void ShowFocusRing(bool on);

// The ring is placed anew when the window's texts change, for it must cover none of them.
void FollowFocusRing(const QWidget& window);

constexpr int kFocusRingWidth = 4;
constexpr const char* kFocusRingName = "focus ring";

// Where the ring round a control goes, in its window's pixels: as far out as the other controls,
// the texts and the window's edges leave room, and for the rest over the control's own edge.
QRect FocusRingAround(const QRect& control, const std::vector<QRectF>& obstacles,
                      const QRect& client);

} // namespace forms
