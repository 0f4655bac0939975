#pragma once

// What the end-to-end tests do on the test's X display from outside the program, as a user's
// desktop would: run a command-line tool, look at the screen, ask the window manager to close
// a window.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>

#include <vector>

namespace e2e {

// Runs a command to its end and returns what it printed.
QByteArray run(const QString& program, const QStringList& arguments);

QImage screenshot();

double distance(const QColor& a, const QColor& b);

// How many pixels of the area are close to the colour.
int countColour(const QImage& image, const QRect& area, const QColor& colour);

// Sends the window manager the request a pager or task bar sends for its close button
// (_NET_CLOSE_WINDOW); the window manager passes it on as it does for the close box.
void askWindowManagerToClose(unsigned long window);

// The X window with this title, waiting until one appears.
QString windowOf(const QString& title);

// The shown X windows of a process whose name matches the pattern.
std::vector<unsigned long> shownWindowsOf(qint64 processId, const QString& namePattern = ".*");

// Whether the window asks to be modal (_NET_WM_STATE_MODAL), as message boxes do.
bool isModal(unsigned long window);

// Looks every 200 ms until done, giving up once the patience is over or the program watched
// has ended; whether it is done then.
bool waitWhileRunning(const std::function<bool()>& done, const std::function<bool()>& running,
                      int patienceMilliseconds);

// A window's client area on the display: under a window manager a framed window's drawing begins
// below its title bar and ends inside its borders.
QRectF clientArea(const QString& window);
// The whole window on the display, with the frame a window manager put round it.
QRectF outerArea(const QString& window);

// The mirror's drawing window has no caption of its own: the window system gives it the
// program's name, which other windows of the program carry too, so a search by name may not find
// it, only a look at the windows shown.
inline const QString kDrawingWindowName = "verantes-mirrors";

// A window as designed: its title and its outer rectangle on the display, frame included.
struct DesignedWindow {
    QString title;
    QRectF outer;
};

// The windows of each screen at their designed places on a display of this size, from the back
// to the front where they overlap.
std::vector<DesignedWindow> curvesScreen(QSizeF display);
std::vector<DesignedWindow> mirrorScreen(QSizeF display);
std::vector<DesignedWindow> mirrorScreenWithZoomWindow(QSizeF display);
DesignedWindow explanations(QSizeF display);

} // namespace e2e
