#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace forms::qt {

// What screen readers see of a form's announcements: a status bar of the form's window holding a
// notification with the latest one. Neither is ever shown on the display.
QAccessibleInterface* MakeAnnouncementAccessible(const QString& className, QObject* object);

} // namespace forms::qt
