#include "tests/e2e/desktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <algorithm>
#include <cmath>

// Xlib last: its macros (None, Bool, Status) would clash with the toolkit's headers.
#include <X11/Xlib.h>

namespace e2e {

QByteArray run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return process.readAllStandardOutput();
}

QImage screenshot() { return QImage::fromData(run("import", {"-window", "root", "png:-"}), "PNG"); }

double distance(const QColor& a, const QColor& b) {
    return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
}

int countColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += distance(image.pixelColor(x, y), colour) < 60;
    return count;
}

void askWindowManagerToClose(unsigned long window) {
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr)
        return;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_CLOSE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = CurrentTime;
    event.xclient.data.l[1] = 2; // the request comes from a pager
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    XCloseDisplay(display);
}

QString windowOf(const QString& title) {
    return QString::fromLatin1(
        run("xdotool", {"search", "--sync", "--name", title}).trimmed().split('\n').first());
}

std::vector<unsigned long> shownWindowsOf(qint64 processId, const QString& namePattern) {
    std::vector<unsigned long> windows;
    for (const QByteArray& window :
         run("xdotool", {"search", "--all", "--onlyvisible", "--pid", QString::number(processId),
                         "--name", namePattern})
             .split('\n'))
        if (!window.isEmpty())
            windows.push_back(window.toULong());
    return windows;
}

bool waitWhileRunning(const std::function<bool()>& done, const std::function<bool()>& running,
                      int patienceMilliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > patienceMilliseconds || !running())
            return done();
        QThread::msleep(200);
    }
    return true;
}

bool isModal(unsigned long window) {
    return run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"})
        .contains("_NET_WM_STATE_MODAL");
}

QRectF clientArea(const QString& window) {
    const QList<QByteArray> info = run("xwininfo", {"-id", window}).split('\n');
    const auto field = [&](const char* name) {
        for (const QByteArray& line : info)
            if (line.contains(name))
                return line.split(':').last().trimmed().toDouble();
        return 0.0;
    };
    return {field("Absolute upper-left X:"), field("Absolute upper-left Y:"), field("Width:"),
            field("Height:")};
}

QRectF outerArea(const QString& window) {
    const QRectF client = clientArea(window);
    const QByteArray extents = run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
    if (!extents.contains('='))
        return client;
    const QList<QByteArray> sides = extents.split('=').last().split(',');
    return client.adjusted(-sides[0].trimmed().toDouble(), -sides[2].trimmed().toDouble(),
                           sides[1].trimmed().toDouble(), sides[3].trimmed().toDouble());
}

// The drawing window and the legend stand right of the main screen: the drawing window a square
// a third of the display high at the top, the legend below it down to the display's bottom.
static std::vector<DesignedWindow> besideScreen(const DesignedWindow& screen, QSizeF display) {
    const double left = screen.outer.width(), side = display.height() / 3;
    return {screen,
            {kDrawingWindowName, {left, 0, side, side}},
            {"LEGEND", {left, side, display.width() - left, display.height() - side}}};
}

std::vector<DesignedWindow> curvesScreen(QSizeF display) {
    const double w = display.width(), h = display.height();
    return besideScreen({"CURVES FOR THE ANGLES", {0, 0, w / 1.8, h / 1.2}}, display);
}

// The mirror screen is a square as high as the display, on a display narrower than 1.4:1 as
// wide as 1/1.4 of it.
static double mirrorSide(QSizeF display) {
    return std::min(display.width() / 1.4, display.height());
}

std::vector<DesignedWindow> mirrorScreen(QSizeF display) {
    const double side = mirrorSide(display);
    return besideScreen({"CONCAVE MIRROR", {0, 0, side, side}}, display);
}

// The zoom window is a square at the top right of the mirror screen, over the drawing window
// and the top of the legend, filling the rest of the display's width but no taller than it.
std::vector<DesignedWindow> mirrorScreenWithZoomWindow(QSizeF display) {
    std::vector<DesignedWindow> windows = mirrorScreen(display);
    const double left = mirrorSide(display);
    const double side = std::min(display.width() - left, display.height());
    windows.push_back({"ZOOMING", {left, 0, side, side}});
    return windows;
}

DesignedWindow explanations(QSizeF display) {
    return {"EXPLANATIONS", {0, 0, 0.9 * display.width(), 0.9 * display.height()}};
}

} // namespace e2e
