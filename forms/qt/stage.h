#pragma once

#include <QMargins>
#include <QRect>
#include <QWidgetList>

class QWidget;

namespace forms {

class FormWindow;

// The stage: one window that holds every form as a part of itself instead of each form being a
// window of its own. A form stands on it at its designed rectangle, laid out as on a display of
// the stage's size, and a bordered one has a title strip above it where a window manager would
// put its title bar. The screens do not know whether they are on a stage: the forms layer places
// them. Chosen once at start-up, before any form exists; without a stage every form is a window.

// A stage that covers the primary display, shown full screen: the screens are laid out once for
// its size, which a frame or a panel that a window manager adds later would change.
void UseStage();
// A stage without a frame whose client area is this rectangle of the display.
void UseStage(const QRect& area);
// The stage's window, or nullptr while every form is a window of its own.
QWidget* TheStage();

// Makes the form a part of the stage, if there is one, with a title strip above it when it is
// titled, which the user may drag when it is movable. False without a stage.
bool PutOnStage(FormWindow& form, bool titled, bool movable);
// What a title strip adds above a titled form on the stage; nothing without a stage.
QMargins TitleStripMargins();
// The widgets that forms may be: the top-level windows, or the stage's parts.
QWidgetList FormWindows();
// The window a widget is in as the user sees it: its top-level window, or on the stage the form
// it is part of.
QWidget* WindowOf(const QWidget& widget);

} // namespace forms
