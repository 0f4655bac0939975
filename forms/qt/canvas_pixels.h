#pragma once

#include <QImage>

class QPainter;

namespace forms {
class Canvas;
class LineControl;
} // namespace forms

// What only the Qt back end has of a canvas: its pictures as images, and painting them onto
// another device. The program's own output, the window's paint and the tests read them here;
// the screens never do.
namespace forms::qt {

// The picture on the screen, with everything drawn so far; before anything is drawn, the
// background.
const QImage& ScreenImage(const Canvas& canvas);
// The picture AutoRedraw keeps, which a repaint of the window comes back to.
const QImage& RetainedImage(const Canvas& canvas);

// Draws every mark since the last Cls again onto another painter, in client pixels, for a
// picture that is not a copy of the screen's pixels: a vector file or a printed page.
void PaintPicture(Canvas& canvas, QPainter& painter);

// A line control, in client pixels, onto a picture of the window it lies on.
void PaintLine(const LineControl& line, QPainter& painter);

} // namespace forms::qt
