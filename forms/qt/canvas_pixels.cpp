#include "forms/qt/canvas_pixels.h"

#include "forms/canvas.h"
#include "forms/canvas_pixels.h"
#include "forms/line_control.h"
#include "forms/projector_dots.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/raster_target.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace forms::qt {
namespace {

using Painting = std::function<void(QPainter&)>;

Qt::PenStyle PenStyle(int drawStyle) {
    switch (drawStyle) {
    case Dash:
        return Qt::DashLine;
    case Dot:
        return Qt::DotLine;
    case DashDot:
        return Qt::DashDotLine;
    default:
        return Qt::SolidLine;
    }
}

// Round ends keep the sides of a polygon joined. Two pixels wide, a round end and a square one
// differ in a corner pixel, but Qt draws a smooth round-ended line through its general stroker,
// some ten times slower than a square-ended one, and the projector look draws every thin line
// two pixels wide. Lines in plain pixels are drawn fast with either end.
Qt::PenCapStyle CapOf(Qt::PenStyle style, int width, bool smoothInProjectorLook) {
    if (style != Qt::SolidLine)
        return Qt::FlatCap;
    return smoothInProjectorLook && width == 2 ? Qt::SquareCap : Qt::RoundCap;
}

QPen MakePen(const LinePen& pen, bool smooth) {
    const Qt::PenStyle style = PenStyle(pen.style);
    QPen linePen(ToQt(pen.color), pen.width, style,
                 CapOf(style, pen.width, pen.projector && smooth), Qt::RoundJoin);
    // The projector's dots are round, their gaps a little wider than they are.
    if (style == Qt::DotLine && pen.projector) {
        linePen.setCapStyle(Qt::RoundCap);
        linePen.setDashPattern({kProjectorDotLength, kProjectorDotGap});
    }
    return linePen;
}

QPen DotPen(Color color, int width) {
    return QPen(ToQt(color), width, Qt::SolidLine, Qt::RoundCap);
}

QLineF ToQtLine(const Segment& line) { return {ToQt(line.from), ToQt(line.to)}; }

QFont FontInLook(const Font& designed, double growth) {
    QFont font = ToQt(designed);
    font.setPointSizeF(font.pointSizeF() * growth);
    return font;
}

Painting CirclePainting(Point2 centre, double radius, const QPen& pen, std::optional<Color> fill) {
    const QBrush brush = fill ? QBrush(ToQt(*fill)) : QBrush(Qt::NoBrush);
    return [pen, brush, centre = ToQt(centre), radius](QPainter& p) {
        p.setPen(pen);
        p.setBrush(brush);
        p.drawEllipse(centre, radius, radius);
    };
}

Painting ArcPainting(const PixelArc& arc, const QPen& pen) {
    const QPointF centre = ToQt(arc.centre);
    const double r = arc.radius;
    auto rim = [&](double angle) {
        return centre + QPointF(r * std::cos(angle), -r * std::sin(angle));
    };
    QPainterPath path(rim(arc.start));
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r),
               arc.start * 180 / std::numbers::pi, arc.span * 180 / std::numbers::pi);
    std::vector<QLineF> radii;
    if (arc.radiusToStart)
        radii.emplace_back(centre, rim(arc.start));
    if (arc.radiusToEnd)
        radii.emplace_back(centre, rim(arc.end));
    return [pen, path, radii](QPainter& p) {
        p.setPen(pen);
        p.drawPath(path);
        for (const QLineF& radius : radii)
            p.drawLine(radius);
    };
}

Painting SpotPainting(Point2 at, Color color, double across) {
    return [at = ToQt(at), color = ToQt(color), across](QPainter& p) {
        // The rim keeps a light point, the yellow image above all, visible on white.
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(color);
        p.drawEllipse(at, across / 2, across / 2);
    };
}

// A canvas's pixels as images: every mark waits in the RasterTarget until a picture is read.
class ImagePixels final : public CanvasPixels {
  public:
    void Fit(PixelSize client, double pixelRatio) override {
        raster_.Fit(ToQt(client), pixelRatio);
    }
    bool HasImage() const override { return raster_.HasImage(); }
    void Clear(Color background, PixelSize client, double pixelRatio) override {
        raster_.Clear(background, ToQt(client), pixelRatio);
    }
    TextSize MeasureText(const Font& designed, double growth, const Text& text) const override;
    std::shared_ptr<const Saved> Save() override;
    void Restore(const Saved& saved) override;

    void DrawLines(std::span<const Segment> lines, const LinePen& pen,
                   const PixelTarget& target) override;
    void DrawCircle(Point2 centre, double radius, const LinePen& pen, std::optional<Color> fill,
                    const PixelTarget& target) override {
        add(CirclePainting(centre, radius, PenOf(pen, target.smooth), fill), target);
    }
    void DrawArc(const PixelArc& arc, const LinePen& pen, const PixelTarget& target) override {
        add(ArcPainting(arc, PenOf(pen, target.smooth)), target);
    }
    void DrawDot(Point2 at, Color color, int width, const PixelTarget& target) override;
    void DrawSpot(Point2 at, Color color, double across, const PixelTarget& target) override {
        add(SpotPainting(at, color, across), target);
    }
    void DrawText(Point2 topLeft, const Text& text, const Font& designed, double growth,
                  Color color, const PixelTarget& target) override {
        add(TextPainting(topLeft, text, designed, growth, color), target);
    }

    RasterTarget& Raster() { return raster_; }
    // Circles of many hundred sides draw thousands of lines with one pen: it is made once for
    // them.
    const QPen& PenOf(const LinePen& pen, bool smooth) const;
    // A text set on its baseline, which the font measured at the screen image's resolution gives.
    Painting TextPainting(Point2 topLeft, const Text& text, const Font& designed, double growth,
                          Color color) const;

  private:
    // The images an operation needs, readied; false when the operation draws nowhere.
    bool ready(const PixelTarget& target) {
        raster_.Fit(ToQt(target.client), target.pixelRatio);
        return raster_.Prepare(target.autoRedraw, target.shown);
    }
    void addProjectorDots(std::span<const Segment> lines, const LinePen& pen,
                          const PixelTarget& target);
    void add(Painting painting, const PixelTarget& target) {
        if (ready(target))
            raster_.Add(std::move(painting), target.smooth, target.autoRedraw);
    }
    QFontMetricsF metricsOf(const QFont& font) const {
        return QFontMetricsF(font, &raster_.ScreenAsIs());
    }

    struct PenKey {
        LinePen pen;
        bool smooth;
        bool operator==(const PenKey&) const = default;
    };
    RasterTarget raster_;
    mutable std::optional<std::pair<PenKey, QPen>> lastPen_;
    mutable QHash<QString, TextSize> measured_;
};

// A redraw places the same captions and legends again, each tried at a few sizes until it fits,
// and shaping a text to measure it is a good part of a redraw: sizes once measured are kept.
TextSize ImagePixels::MeasureText(const Font& designed, double growth, const Text& text) const {
    constexpr qsizetype kMostKept = 1024;
    const QFont font = FontInLook(designed, growth);
    const QImage& device = raster_.ScreenAsIs();
    const QString key = QStringLiteral("%1|%2|%3|")
                            .arg(font.key())
                            .arg(device.logicalDpiX())
                            .arg(device.logicalDpiY()) +
                        ToQt(text);
    if (const auto known = measured_.constFind(key); known != measured_.cend())
        return *known;
    if (measured_.size() >= kMostKept)
        measured_.clear();
    const QFontMetricsF metrics = metricsOf(font);
    return measured_[key] = {metrics.horizontalAdvance(ToQt(text)), metrics.height()};
}

struct SavedImages final : CanvasPixels::Saved {
    QImage shown, retained;
};

std::shared_ptr<const CanvasPixels::Saved> ImagePixels::Save() {
    auto saved = std::make_shared<SavedImages>();
    saved->shown = raster_.ScreenImage();
    saved->retained = raster_.RetainedImage();
    return saved;
}

void ImagePixels::Restore(const Saved& saved) {
    const auto& images = static_cast<const SavedImages&>(saved);
    raster_.Restore(images.shown, images.retained);
}

void ImagePixels::DrawLines(std::span<const Segment> lines, const LinePen& pen,
                            const PixelTarget& target) {
    if (!ready(target))
        return;
    if (!target.smooth)
        return raster_.AddPlainLines(lines, pen, target.autoRedraw);
    if (pen.projector && pen.style == Dot)
        return addProjectorDots(lines, pen, target);
    const QPen& linePen = PenOf(pen, target.smooth);
    for (const Segment& line : lines)
        raster_.AddLine(ToQtLine(line), linePen, target.smooth, target.autoRedraw);
}

// The painter strokes each of the projector's dots through its dash stroker, a long line taking a
// millisecond; drawn as points of the same width, they cost a tenth of that.
void ImagePixels::addProjectorDots(std::span<const Segment> lines, const LinePen& pen,
                                   const PixelTarget& target) {
    const QPen dotPen = DotPen(pen.color, pen.width);
    for (const Segment& line : lines)
        for (const Point2& centre : ProjectorDotsAlong(line, pen.width))
            raster_.AddPoint(ToQt(centre), dotPen, target.smooth, target.autoRedraw);
}

void ImagePixels::DrawDot(Point2 at, Color color, int width, const PixelTarget& target) {
    if (!ready(target))
        return;
    if (!target.smooth)
        return raster_.AddPlainDot(at, color, width, target.autoRedraw);
    raster_.AddPoint(ToQt(at), DotPen(color, width), target.smooth, target.autoRedraw);
}

const QPen& ImagePixels::PenOf(const LinePen& pen, bool smooth) const {
    const PenKey key{pen, smooth};
    if (!lastPen_ || lastPen_->first != key)
        lastPen_.emplace(key, MakePen(pen, smooth));
    return lastPen_->second;
}

Painting ImagePixels::TextPainting(Point2 topLeft, const Text& text, const Font& designed,
                                   double growth, Color color) const {
    const QFont font = FontInLook(designed, growth);
    const QPointF at = ToQt(topLeft) + QPointF(0, metricsOf(font).ascent());
    return [font, color = ToQt(color), at, text = ToQt(text)](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(at, text);
    };
}

// The marks drawn straight onto another painter, as the images draw them; texts are measured at
// the screen image's resolution, so that they keep their places. The painter keeps one set of
// render hints for every mark.
class Paper final : public PixelDrawing {
  public:
    Paper(QPainter& painter, const ImagePixels& screen) : painter_(painter), screen_(screen) {}

    void DrawLines(std::span<const Segment> lines, const LinePen& pen,
                   const PixelTarget& target) override {
        painter_.setPen(screen_.PenOf(pen, target.smooth));
        for (const Segment& line : lines)
            painter_.drawLine(ToQtLine(line));
    }
    void DrawCircle(Point2 centre, double radius, const LinePen& pen, std::optional<Color> fill,
                    const PixelTarget& target) override {
        paint(CirclePainting(centre, radius, screen_.PenOf(pen, target.smooth), fill));
    }
    void DrawArc(const PixelArc& arc, const LinePen& pen, const PixelTarget& target) override {
        paint(ArcPainting(arc, screen_.PenOf(pen, target.smooth)));
    }
    void DrawDot(Point2 at, Color color, int width, const PixelTarget& target) override;
    void DrawSpot(Point2 at, Color color, double across, const PixelTarget&) override {
        paint(SpotPainting(at, color, across));
    }
    void DrawText(Point2 topLeft, const Text& text, const Font& designed, double growth,
                  Color color, const PixelTarget&) override {
        paint(screen_.TextPainting(topLeft, text, designed, growth, color));
    }

  private:
    // A painting sets its own pen, and finds no brush, as in the images.
    void paint(const Painting& painting) {
        painter_.setBrush(Qt::NoBrush);
        painting(painter_);
    }
    void fillPixelsOfDot(QPointF at, const QPen& pen, double pixelRatio);

    QPainter& painter_;
    const ImagePixels& screen_;
};

void Paper::DrawDot(Point2 at, Color color, int width, const PixelTarget& target) {
    const QPen pen = DotPen(color, width);
    if (!target.smooth)
        return fillPixelsOfDot(ToQt(at), pen, target.pixelRatio);
    painter_.setPen(pen);
    painter_.drawPoint(ToQt(at));
}

// A curve of dots drawn in plain pixels shows a gap wherever its dots skip a pixel; a dot of
// a vector picture is the pixels the screen fills for it, so that such a curve keeps its gaps
// there instead of merging into a solid line.
void Paper::fillPixelsOfDot(QPointF at, const QPen& pen, double pixelRatio) {
    const int side = pen.width() + 4;
    const QPointF corner(std::floor(at.x()) - side / 2, std::floor(at.y()) - side / 2);
    QImage tile(QSize(side, side) * pixelRatio, QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(pixelRatio);
    tile.fill(Qt::transparent);
    {
        QPainter onTile(&tile);
        onTile.setPen(pen);
        onTile.drawPoint(at - corner);
    }
    const QSizeF pixel(1 / pixelRatio, 1 / pixelRatio);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (qAlpha(tile.pixel(x, y)) > 0)
                painter_.fillRect(QRectF(corner + QPointF(x, y) / pixelRatio, pixel), pen.color());
}

// Every canvas of a program linked with this back end has its pixels from MakeCanvasPixels
// below.
ImagePixels& PixelsOf(const Canvas& canvas) { return static_cast<ImagePixels&>(canvas.Pixels()); }

} // namespace

const QImage& ScreenImage(const Canvas& canvas) { return PixelsOf(canvas).Raster().ScreenImage(); }

const QImage& RetainedImage(const Canvas& canvas) {
    return PixelsOf(canvas).Raster().RetainedImage();
}

void PaintPicture(Canvas& canvas, QPainter& painter) {
    ImagePixels& screen = PixelsOf(canvas);
    screen.Raster().DrawPending(); // what waits for the screen is drawn there, not on paper
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    Paper paper(painter, screen);
    canvas.DrawMarksOn(paper);
}

void PaintLine(const LineControl& line, QPainter& painter) {
    if (!line.Visible())
        return;
    const Segment ends = line.PixelEnds();
    painter.setPen(QPen(ToQt(line.DrawnColor()), line.DrawnWidth()));
    painter.drawLine(ToQtLine(ends));
}

} // namespace forms::qt

namespace forms {

std::unique_ptr<CanvasPixels> MakeCanvasPixels() { return std::make_unique<qt::ImagePixels>(); }

} // namespace forms
