#pragma once

// What the end-to-end tests do on the test's X display from outside the program, as a user's
// desktop would: run a command-line tool, look at the screen, ask the window manager to close
// a window.

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QString>
#include <QStringList>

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

} // namespace e2e
