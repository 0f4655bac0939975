#pragma once

#include "forms/colors.h"
#include "forms/qt/pending_drawing.h"

#include <QImage>
#include <QSize>
#include <functional>

class QPainter;
class QPen;

namespace forms::qt {

// The pixels behind a canvas: the retained image (what AutoRedraw keeps) and the image shown on
// the screen. With AutoRedraw on, drawing goes to both; with it off, only to the screen image,
// which is how an animation shows frames that a later redraw does not keep.
//
// A redraw is thousands of small operations, so they wait until an image is read and are then
// drawn together (see PendingDrawing), or dropped unseen when the images are cleared first; and
// as long as nothing has gone to the screen alone since the last clearing, the two images are
// one, drawn once.
class RasterTarget {
  public:
    // The images take the client's size and the display's pixel density; what was drawn stays
    // at the top left.
    void Fit(QSize client, double pixelRatio);

    // Readies the images an operation needs; false when the operation draws nowhere: without
    // AutoRedraw nothing keeps a drawing made while the window is hidden.
    bool Prepare(bool autoRedraw, bool shown);
    // Operations readied by Prepare with the same AutoRedraw.
    void Add(std::function<void(QPainter&)> draw, bool smooth, bool autoRedraw);
    void AddLine(const QLineF& line, const QPen& pen, bool smooth, bool autoRedraw);
    void AddPoint(const QPointF& point, const QPen& pen, bool smooth, bool autoRedraw);
    void AddPlainLines(std::span<const Segment> lines, const LinePen& pen, bool autoRedraw);
    void AddPlainDot(Point2 at, Color color, int width, bool autoRedraw);

    // Both images filled with the background, fitted to the client; pending drawing is dropped
    // unseen.
    void Clear(Color background, QSize client, double pixelRatio);
    bool HasImage() const { return !screen_.isNull(); }

    void DrawPending();
    // Each read draws what is pending first.
    const QImage& ScreenImage();
    const QImage& RetainedImage();
    // The screen image as it is, to measure text at its resolution without drawing.
    const QImage& ScreenAsIs() const { return screen_; }
    void Restore(const QImage& shown, const QImage& retained);

  private:
    bool drawsOnRetained(bool autoRedraw) const {
        return autoRedraw && retainedIs_ != RetainedIs::TheScreen;
    }
    void separateRetainedFromScreen();
    void giveRetainedItsOwnImage();
    QImage blankImage(QSize size) const;

    Color background_ = kWhite;
    double pixelRatio_ = 1;
    QImage retained_;
    QImage screen_;
    // The retained picture gets an image of its own only once it differs from both the screen
    // and the background: an animation's frames, each a clearing and drawing with AutoRedraw
    // off, then copy nothing.
    enum class RetainedIs { TheScreen, Background, OwnImage };
    RetainedIs retainedIs_ = RetainedIs::TheScreen;
    bool drawnSinceClear_ = false;
    PendingDrawing pending_;
};

} // namespace forms::qt
