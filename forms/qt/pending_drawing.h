#pragma once

#include "forms/canvas_pixels.h"
#include "forms/plain_pixels.h"
#include "forms/qt/dot_sprites.h"

#include <QImage>
#include <QLineF>
#include <QPen>
#include <QPointF>
#include <functional>
#include <vector>

class QPainter;

namespace forms::qt {

// Drawing operations kept until their picture is needed, then drawn in order onto the screen
// image and, for those AutoRedraw keeps, the retained image.
//
// The heaviest pictures are many thousand long lines. Lines and points are drawn on two cores at
// once, each core in its own band of columns: Qt steps each thin line across the whole image
// whatever the painter's clip, and fills a wide one row by row, so that a clip rectangle as tall
// as the image only keeps the pixels inside it, and two bands give the very pixels of one painter.
// (Bands of rows would not: a wide line's first row inside the clip may round differently.) Every
// other operation (text above all, whose fonts are not to be shared between threads) is drawn by
// this thread alone, after the bands have caught up.
class PendingDrawing {
  public:
    // Lines in a row with the same pen and settings go to the painter together.
    void addLine(const QLineF& line, const QPen& pen, bool smooth, bool onRetained);
    void addPoint(const QPointF& point, const QPen& pen, bool smooth, bool onRetained);
    // Lines and dots drawn without smoothing go into the pixels themselves (see plain_pixels.h),
    // far quicker than the painter's stroker for the projector look's wide and broken lines.
    void addPlainLines(std::span<const Segment> lines, const LinePen& pen, bool onRetained);
    void addPlainDot(Point2 at, Color color, int width, bool onRetained);
    // Any other operation; it sets its own pen, and finds no brush.
    void add(std::function<void(QPainter&)> draw, bool smooth, bool onRetained);

    bool empty() const { return steps_.empty(); }
    void clear() { steps_.clear(); }
    // Draws everything pending; retained may be null when nothing waits for it.
    void drawOn(QImage& screen, QImage* retained);

    // Whether lines and points may be drawn in bands at once; tests compare both ways, and
    // count the runs of steps drawn in bands to know that they did.
    static void SetBandsAllowed(bool allowed);
    static long RunsDrawnInBands();

  private:
    struct Step {
        enum class Kind { Lines, Points, Other, PlainLines, PlainDots } kind;
        QPen pen;
        std::vector<QLineF> lines;
        std::vector<QPointF> points;
        // The plain steps' pen (a dot's colour and width), lines and dots.
        LinePen plainPen;
        std::vector<Segment> plainLines;
        std::vector<Point2> plainDots;
        std::function<void(QPainter&)> other;
        bool smooth = true;
        bool onRetained = false;
        // A broken line wider than a pixel goes through Qt's dash stroker, which skips the dashes
        // outside the clip: drawn in a band, it may break a pixel away from where it breaks drawn
        // whole. Thin ones are stepped pixel by pixel across the whole image, as solid lines are.
        bool inBands() const {
            if (kind == Kind::PlainLines || kind == Kind::PlainDots)
                return true;
            return kind != Kind::Other && (pen.style() == Qt::SolidLine || pen.widthF() <= 1);
        }
    };
    using Steps = std::vector<const Step*>;

    Step& stepFor(Step::Kind kind, const QPen& pen, bool smooth, bool onRetained);
    Step& plainStepFor(Step::Kind kind, const LinePen& pen, bool onRetained);
    void drawImage(QImage& image, const Steps& steps) const;
    void drawSteps(QPainter& painter, const PixelRows& rows, Steps::const_iterator from,
                   Steps::const_iterator to) const;
    static double work(const Step& step);
    static int bandSplit(const Steps& steps, int width);

    std::vector<Step> steps_;
    DotSprites dotSprites_;
};

} // namespace forms::qt
