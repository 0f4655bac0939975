#include "forms/canvas.h"

#include "forms/fonts.h"
#include "forms/projector_look.h"
#include "forms/qt/qt_types.h"
#include "forms/screen_metrics.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <numbers>
#include <utility>

namespace forms {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// Beyond this a circle is drawn as nothing: no screen shows a circle a million pixels wide.
constexpr double kLargestCirclePixels = 1e6;

bool finite(double a, double b, double c = 0) {
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c);
}

// Between a grown label and the circle it keeps off: half a projector line and a little air.
constexpr double kLabelClearancePixels = 5;

Qt::PenStyle penStyle(int drawStyle) {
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

} // namespace

Canvas::Canvas() = default;

Canvas::~Canvas() = default;

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    userScale_ = UserScale{x1, y1, x2, y2};
}

UserScale Canvas::scale() const {
    if (userScale_)
        return *userScale_;
    const QSize size = clientSize();
    return {0, 0, ToTwips(size.width()), ToTwips(size.height())};
}

double Canvas::ScaleLeft() const { return scale().x1; }
double Canvas::ScaleTop() const { return scale().y1; }
double Canvas::ScaleWidth() const { return scale().x2 - scale().x1; }
double Canvas::ScaleHeight() const { return scale().y2 - scale().y1; }

Point2 Canvas::ToPixel(double x, double y) const {
    const QPointF pixel = pixelAt(x, y);
    return {pixel.x(), pixel.y()};
}

QPointF Canvas::pixelAt(double x, double y) const {
    const UserScale s = scale();
    const QSize size = clientSize();
    return {(x - s.x1) / (s.x2 - s.x1) * size.width(), (y - s.y1) / (s.y2 - s.y1) * size.height()};
}

Point2 Canvas::ToUser(Point2 pixel) const {
    const UserScale s = scale();
    const QSize size = clientSize();
    return {s.x1 + pixel.x / size.width() * (s.x2 - s.x1),
            s.y1 + pixel.y / size.height() * (s.y2 - s.y1)};
}

double Canvas::PixelsPerUnitX() const { return clientSize().width() / ScaleWidth(); }

Window Canvas::visibleWindow(double marginPixels) const {
    const QSize size = clientSize();
    const Point2 a = ToUser({-marginPixels, -marginPixels});
    const Point2 b = ToUser({size.width() + marginPixels, size.height() + marginPixels});
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

QFont Canvas::currentFont() const { return ToQt(Font{FontName, FontSize, FontBold, FontItalic}); }

QFont Canvas::fontInLook(const QFont& designed) const {
    QFont font = designed;
    font.setPointSizeF(designed.pointSizeF() * textGrowth());
    return font;
}

// A parabola is thousands of points of one colour, and the contrast that may darken it in the
// projector look takes powers: it is worked out once for them.
Color Canvas::colorInLook(Color designed) const {
    const ColorKey key{designed, backColor_, ProjectorLook()};
    if (!lastColor_ || lastColor_->first != key)
        lastColor_.emplace(key, ColorInLook(designed, backColor_));
    return lastColor_->second;
}

// Circles of many hundred sides draw thousands of lines with one pen: it is made once for them.
QPen Canvas::pen(const Mark& mark) const {
    const PenKey key{mark.op.color,   mark.op.width,    mark.op.style,
                     ProjectorLook(), mark.smoothEdges, backColor_};
    if (!lastPen_ || lastPen_->first != key)
        lastPen_.emplace(key, penFor(key));
    return lastPen_->second;
}

QPen Canvas::penFor(const PenKey& key) const {
    // Broken line styles only show at the designed width 1, as on the classic forms.
    const Qt::PenStyle style = key.width == 1 ? penStyle(key.style) : Qt::SolidLine;
    const int width = LineWidthInLook(key.width);
    QPen linePen(ToQt(colorInLook(key.color)), width, style,
                 capOf(style, width, key.projector && key.smooth), Qt::RoundJoin);
    // Dots only as wide as the projector's lines are specks beside them: they are drawn as round
    // dots half as wide again, their gaps a little wider than they are.
    if (style == Qt::DotLine && key.projector) {
        linePen.setWidth(linePen.width() * 3 / 2);
        linePen.setCapStyle(Qt::RoundCap);
        linePen.setDashPattern({0.01, 2.5});
    }
    return linePen;
}

// Round ends keep the sides of a polygon joined. Two pixels wide, a round end and a square one
// differ in a corner pixel, but Qt draws a smooth round-ended line through its general stroker,
// some ten times slower than a square-ended one, and the projector look draws every thin line
// two pixels wide. Lines in plain pixels are drawn fast with either end.
Qt::PenCapStyle Canvas::capOf(Qt::PenStyle style, int width, bool smoothInProjectorLook) {
    if (style != Qt::SolidLine)
        return Qt::FlatCap;
    return smoothInProjectorLook && width == 2 ? Qt::SquareCap : Qt::RoundCap;
}

void Canvas::fitImagesToClient() { raster_.Fit(clientSize(), pixelRatio()); }

// Readies the images an operation needs; false when the operation draws nowhere.
bool Canvas::prepareToDraw() {
    fitImagesToClient();
    hasDrawn_ = true;
    return raster_.Prepare(AutoRedraw, surfaceShown());
}

// An empty draw still counts as drawing: it readies the images and asks for a repaint.
void Canvas::paint(std::function<void(QPainter&)> draw) {
    if (outside_) {
        outside_->setBrush(Qt::NoBrush);
        if (draw)
            draw(*outside_);
        return;
    }
    if (prepareToDraw() && draw)
        raster_.Add(std::move(draw), SmoothEdges, AutoRedraw);
    surfaceChanged();
}

void Canvas::queueLine(const QLineF& line, const QPen& pen) {
    if (outside_) {
        outside_->setPen(pen);
        return outside_->drawLine(line);
    }
    if (prepareToDraw())
        raster_.AddLine(line, pen, SmoothEdges, AutoRedraw);
    surfaceChanged();
}

void Canvas::queuePoint(const QPointF& point, const QPen& pen) {
    if (outside_) {
        outside_->setPen(pen);
        return outside_->drawPoint(point);
    }
    if (prepareToDraw())
        raster_.AddPoint(point, pen, SmoothEdges, AutoRedraw);
    surfaceChanged();
}

const QImage& Canvas::ScreenImage() const {
    if (!raster_.HasImage()) // nothing drawn yet: the picture is the background
        raster_.Fit(clientSize(), pixelRatio());
    return raster_.ScreenImage();
}

const QImage& Canvas::RetainedImage() const {
    ScreenImage();
    return raster_.RetainedImage();
}

Canvas::Picture Canvas::SavePicture() const { return {ScreenImage(), RetainedImage(), marks_}; }

void Canvas::RestorePicture(const Picture& picture) {
    raster_.Restore(picture.shown, picture.retained);
    marks_ = picture.marks;
    hasDrawn_ = true;
    surfaceChanged();
}

void Canvas::RedrawInLook() {
    texts_.StartAfresh();
    if (hasDrawn_)
        redrawMarks();
}

void Canvas::redrawMarks() {
    const Mark now = markOf({});
    std::vector<Mark> marks = std::move(marks_);
    bool textsFit = false;
    while (!textsFit) {
        record(markOf({.kind = DrawOp::Kind::Cls}));
        clearImages();
        textsFit = std::all_of(marks.begin(), marks.end(), [&](const Mark& mark) {
            if (!placeText(mark))
                return false;
            redrawMark(mark);
            return true;
        });
    }
    marks_ = std::move(marks);
    takeStateOf(now);
    surfaceChanged();
}

// The scale and settings of a mark, for drawing it again, or those the screen had set, for going
// on after drawing marks again.
void Canvas::takeStateOf(const Mark& mark) {
    userScale_ = mark.scale;
    AutoRedraw = mark.autoRedraw;
    SmoothEdges = mark.smoothEdges;
}

// A line drawn again over itself leaves the screen's pixels as they were, but on paper every copy
// darkens its smoothed edges, so that the line comes out thicker; only the last copy, the one on
// top, is drawn there.
void Canvas::PaintPicture(QPainter& painter) {
    raster_.DrawPending(); // what waits for the screen is drawn there, not on paper
    const Mark now = markOf({});
    DrawRecording* const recording = std::exchange(recording_, nullptr);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    outside_ = &painter;
    const std::vector<bool> drawnAgainLater = LinesDrawnAgainLater(marks_);
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (!drawnAgainLater[i])
            redrawMark(marks_[i]);
    outside_ = nullptr;
    recording_ = recording;
    takeStateOf(now);
}

Mark Canvas::markOf(DrawOp op) const {
    op.width = DrawWidth;
    op.style = DrawStyle;
    // A font is the dearest part of a mark to make, and only texts need one.
    std::optional<QFont> font;
    if (op.kind == DrawOp::Kind::Print)
        font = currentFont();
    return {std::move(op), std::move(font), FillColor, userScale_, AutoRedraw, SmoothEdges};
}

// A drawing that reaches no image is not kept: it would not come back in a redraw either.
void Canvas::draw(Mark mark) {
    const bool kept = AutoRedraw || surfaceShown();
    if (kept)
        marks_.push_back(std::move(mark));
    const Mark& drawn = kept ? marks_.back() : mark;
    if (!placeText(drawn))
        return redrawMarks();
    drawMark(drawn);
}

// A mark drawn again takes the scale and the AutoRedraw it was drawn with, which the screen may
// have changed since.
void Canvas::redrawMark(const Mark& mark) {
    takeStateOf(mark);
    drawMark(mark);
}

void Canvas::drawMark(const Mark& mark) {
    record(mark);
    switch (mark.op.kind) {
    case DrawOp::Kind::Line:
        return mark.corners.empty() ? drawLine(mark) : drawPolyline(mark);
    case DrawOp::Kind::Circle:
        return mark.op.isArc ? drawArc(mark) : drawCircle(mark);
    case DrawOp::Kind::PSet:
        return drawDot(mark);
    case DrawOp::Kind::Spot:
        return drawSpot(mark);
    case DrawOp::Kind::Print:
        return drawText(mark);
    case DrawOp::Kind::Cls:
        return;
    }
}

void Canvas::record(const Mark& mark) {
    if (!recording_)
        return;
    DrawOp op = mark.op;
    op.color = colorInLook(op.color);
    op.width =
        op.kind == DrawOp::Kind::Spot ? PointWidthInLook(op.width) : LineWidthInLook(op.width);
    if (op.kind == DrawOp::Kind::Spot && op.projectorOnly && !ProjectorLook())
        return;
    if (op.kind == DrawOp::Kind::Print)
        op.bounds = textBoxOf(mark, textGrowth());
    if (mark.corners.empty())
        return recording_->push_back(std::move(op));
    for (std::size_t k = 1; k < mark.corners.size(); ++k) {
        op.x1 = mark.corners[k - 1].x;
        op.y1 = mark.corners[k - 1].y;
        op.x2 = mark.corners[k].x;
        op.y2 = mark.corners[k].y;
        recording_->push_back(op);
    }
}

std::optional<QLineF> Canvas::clippedPixels(double x1, double y1, double x2, double y2,
                                            int width) const {
    const auto clipped = ClipSegment({{x1, y1}, {x2, y2}}, visibleWindow(width + 2.0));
    if (!clipped)
        return std::nullopt;
    return QLineF(pixelAt(clipped->from.x, clipped->from.y), pixelAt(clipped->to.x, clipped->to.y));
}

namespace {

void TakePen(Canvas& canvas, Pen pen) {
    canvas.DrawWidth = pen.width;
    canvas.DrawStyle = pen.style;
}

} // namespace

PenInUse::PenInUse(Canvas& canvas, Pen pen) : canvas_(canvas), before_(canvas.CurrentPen()) {
    TakePen(canvas_, pen);
}

PenInUse::~PenInUse() { TakePen(canvas_, before_); }

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, ForeColor); }

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
    draw(markOf(
        {.kind = DrawOp::Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .color = color}));
    CurrentX = x2;
    CurrentY = y2;
}

void Canvas::Polyline(std::vector<Point2> corners, Color color) {
    if (corners.size() < 2)
        return;
    Mark mark = markOf({.kind = DrawOp::Kind::Line,
                        .x1 = corners.front().x,
                        .y1 = corners.front().y,
                        .x2 = corners.back().x,
                        .y2 = corners.back().y,
                        .color = color});
    const Point2 last = corners.back();
    mark.corners = std::move(corners);
    draw(std::move(mark));
    CurrentX = last.x;
    CurrentY = last.y;
}

void Canvas::Line(double x1, double y1, double x2, double y2, Color color, Pen pen) {
    const PenInUse own = UsePen(pen);
    Line(x1, y1, x2, y2, color);
}

void Canvas::drawLine(const Mark& mark) {
    const DrawOp& op = mark.op;
    const QPen linePen = pen(mark);
    if (const auto pixels = clippedPixels(op.x1, op.y1, op.x2, op.y2, linePen.width()))
        queueLine(*pixels, linePen);
    else
        paint({});
}

void Canvas::drawPolyline(const Mark& mark) {
    const QPen linePen = pen(mark);
    bool drawn = false;
    for (std::size_t k = 1; k < mark.corners.size(); ++k) {
        const Point2 from = mark.corners[k - 1], to = mark.corners[k];
        if (const auto pixels = clippedPixels(from.x, from.y, to.x, to.y, linePen.width())) {
            queueLine(*pixels, linePen);
            drawn = true;
        }
    }
    if (!drawn)
        paint({});
}

void Canvas::Circle(double x, double y, double radius) { Circle(x, y, radius, ForeColor); }

void Canvas::Circle(double x, double y, double radius, Color color) {
    draw(markOf({.kind = DrawOp::Kind::Circle,
                 .x1 = x,
                 .y1 = y,
                 .radius = radius,
                 .color = color,
                 .filled = FillStyle == FillSolid}));
}

// Small circles mark A and B; in the projector look none is smaller than a point.
void Canvas::drawCircle(const Mark& mark) {
    const DrawOp& op = mark.op;
    double r = std::abs(op.radius * PixelsPerUnitX());
    if (!finite(op.x1, op.y1, r) || r > kLargestCirclePixels)
        return;
    if (ProjectorLook())
        r = std::max(r, kProjectorPointPixels / 2.0);
    const QBrush brush = op.filled ? QBrush(ToQt(colorInLook(mark.fill))) : QBrush(Qt::NoBrush);
    paint([circlePen = pen(mark), brush, centre = pixelAt(op.x1, op.y1), r](QPainter& p) {
        p.setPen(circlePen);
        p.setBrush(brush);
        p.drawEllipse(centre, r, r);
    });
}

void Canvas::Circle(double x, double y, double radius, Color color, double start, double end) {
    draw(markOf({.kind = DrawOp::Kind::Circle,
                 .x1 = x,
                 .y1 = y,
                 .radius = radius,
                 .start = start,
                 .end = end,
                 .isArc = true,
                 .color = color}));
}

void Canvas::drawArc(const Mark& mark) {
    const DrawOp& op = mark.op;
    const double r = std::abs(op.radius * PixelsPerUnitX());
    if (!finite(op.x1, op.y1, r) || !finite(op.start, op.end) || r > kLargestCirclePixels)
        return;
    const double from = std::abs(op.start);
    double span = std::abs(op.end) - from;
    if (span < 0)
        span += kTwoPi;
    const QPointF centre = pixelAt(op.x1, op.y1);
    auto rim = [&](double angle) {
        return centre + QPointF(r * std::cos(angle), -r * std::sin(angle));
    };
    QPainterPath arc(rim(from));
    arc.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), from * 180 / std::numbers::pi,
              span * 180 / std::numbers::pi);
    std::vector<QLineF> radii;
    if (op.start < 0)
        radii.emplace_back(centre, rim(from));
    if (op.end < 0)
        radii.emplace_back(centre, rim(std::abs(op.end)));
    paint([arcPen = pen(mark), arc, radii](QPainter& p) {
        p.setPen(arcPen);
        p.drawPath(arc);
        for (const QLineF& radius : radii)
            p.drawLine(radius);
    });
}

void Canvas::PSet(double x, double y) { PSet(x, y, ForeColor); }

void Canvas::PSet(double x, double y, Color color) {
    draw(markOf({.kind = DrawOp::Kind::PSet, .x1 = x, .y1 = y, .color = color}));
    CurrentX = x;
    CurrentY = y;
}

void Canvas::Spot(double x, double y, Color color, SpotShown shown) {
    draw(markOf({.kind = DrawOp::Kind::Spot,
                 .x1 = x,
                 .y1 = y,
                 .color = color,
                 .projectorOnly = shown == SpotShown::InProjectorLook}));
    CurrentX = x;
    CurrentY = y;
}

// Where a dot of the given size would fall, or nothing when it falls off the picture.
std::optional<QPointF> Canvas::dotPixel(double x, double y, double across) const {
    if (!finite(x, y))
        return std::nullopt;
    const QPointF at = pixelAt(x, y);
    const QSize size = clientSize();
    if (at.x() < -across || at.y() < -across || at.x() > size.width() + across ||
        at.y() > size.height() + across)
        return std::nullopt;
    return at;
}

void Canvas::drawDot(const Mark& mark) {
    const int width = LineWidthInLook(mark.op.width);
    const auto at = dotPixel(mark.op.x1, mark.op.y1, width);
    if (!at)
        return;
    const QPen dotPen(ToQt(colorInLook(mark.op.color)), width, Qt::SolidLine, Qt::RoundCap);
    if (outside_ && !mark.smoothEdges)
        return fillPixelsOfDot(*outside_, *at, dotPen);
    queuePoint(*at, dotPen);
}

// A curve of dots drawn in plain pixels shows a gap wherever its dots skip a pixel; a dot of
// a vector picture is the pixels the screen fills for it, so that such a curve keeps its gaps
// there instead of merging into a solid line.
void Canvas::fillPixelsOfDot(QPainter& painter, QPointF at, const QPen& pen) const {
    const double ratio = pixelRatio();
    const int side = pen.width() + 4;
    const QPointF corner(std::floor(at.x()) - side / 2, std::floor(at.y()) - side / 2);
    QImage tile(QSize(side, side) * ratio, QImage::Format_ARGB32_Premultiplied);
    tile.setDevicePixelRatio(ratio);
    tile.fill(Qt::transparent);
    {
        QPainter onTile(&tile);
        onTile.setPen(pen);
        onTile.drawPoint(at - corner);
    }
    const QSizeF pixel(1 / ratio, 1 / ratio);
    for (int y = 0; y < tile.height(); ++y)
        for (int x = 0; x < tile.width(); ++x)
            if (qAlpha(tile.pixel(x, y)) > 0)
                painter.fillRect(QRectF(corner + QPointF(x, y) / ratio, pixel), pen.color());
}

void Canvas::drawSpot(const Mark& mark) {
    if (!ProjectorLook()) {
        if (!mark.op.projectorOnly)
            drawDot(mark);
        return;
    }
    const double across = PointWidthInLook(mark.op.width);
    const auto at = dotPixel(mark.op.x1, mark.op.y1, across);
    if (!at)
        return;
    paint([at = *at, color = ToQt(colorInLook(mark.op.color)), across](QPainter& p) {
        // The rim keeps a light point, the yellow image above all, visible on white.
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(color);
        p.drawEllipse(at, across / 2, across / 2);
    });
}

// False when the text, drawn with the picture's growth, would cover a text, a control or an edge
// that it clears at its designed size; the growth is then lowered until it would not.
bool Canvas::placeText(const Mark& mark) {
    if (mark.op.kind != DrawOp::Kind::Print)
        return true;
    const auto boxAt = [this, mark](double growth) { return textBoxOf(mark, growth); };
    if (!texts_.Place(
            boxAt, ToQt(mark.op.text).trimmed().isEmpty(), [this] { return toQt(controlBoxes()); },
            QSizeF(clientSize())))
        return false;
    textsChanged();
    return true;
}

std::vector<PixelBox> Canvas::TextBoxes() const {
    std::vector<PixelBox> boxes;
    for (const QRectF& box : texts_.Placed())
        boxes.push_back({box.x(), box.y(), box.width(), box.height()});
    return boxes;
}

std::vector<QRectF> Canvas::toQt(const std::vector<PixelBox>& boxes) {
    std::vector<QRectF> qt;
    for (const PixelBox& box : boxes)
        qt.emplace_back(box.left, box.top, box.width, box.height);
    return qt;
}

QRectF Canvas::textBoxOf(const Mark& mark, double growth) {
    const QRectF box = textBox(mark.op.x1, mark.op.y1, mark.op.text, *mark.font, growth);
    if (!mark.keepsOff || growth <= 1 || box.isEmpty())
        return box;
    // Grown, the label leaves the circle on the side where its designed box lies, by the corner
    // nearest to it, so that it grows away from the circle.
    const QRectF designed = textBox(mark.op.x1, mark.op.y1, mark.op.text, *mark.font, 1);
    const QPointF centre = pixelAt(mark.keepsOff->x, mark.keepsOff->y);
    const QPointF away = designed.center() - centre;
    const double length = std::hypot(away.x(), away.y());
    if (length == 0)
        return box;
    const double radius = mark.keepsOff->radius * PixelsPerUnitX() + kLabelClearancePixels;
    const QPointF corner = centre + away * (radius / length);
    QRectF moved(QPointF(0, 0), box.size());
    moved.moveLeft(away.x() >= 0 ? corner.x() : corner.x() - box.width());
    moved.moveTop(away.y() >= 0 ? corner.y() : corner.y() - box.height());
    return moved;
}

void Canvas::PrintLabel(double x, double y, const Text& text, double centreX, double centreY,
                        double radius) {
    Mark mark =
        markOf({.kind = DrawOp::Kind::Print, .x1 = x, .y1 = y, .color = ForeColor, .text = text});
    mark.keepsOff = ClearedCircle{centreX, centreY, radius};
    draw(std::move(mark));
}

PixelBox Canvas::TextBox(double x, double y, const Text& text) {
    const QRectF box = textBox(x, y, text, currentFont(), textGrowth());
    return {box.x(), box.y(), box.width(), box.height()};
}

QRectF Canvas::textBox(double x, double y, const Text& text, const QFont& designed, double growth) {
    if (!finite(x, y))
        return {};
    fitImagesToClient(); // the image's resolution sets the text's size
    QFont font = designed;
    font.setPointSizeF(designed.pointSizeF() * growth);
    const QFontMetricsF metrics(font, &raster_.ScreenAsIs());
    return {pixelAt(x, y), QSizeF(metrics.horizontalAdvance(ToQt(text)), metrics.height())};
}

void Canvas::Print(const Text& text) {
    draw(markOf({.kind = DrawOp::Kind::Print,
                 .x1 = CurrentX,
                 .y1 = CurrentY,
                 .color = ForeColor,
                 .text = text}));
    // Print ends its line: the next one starts below, at the left edge.
    const QFontMetricsF metrics(fontInLook(currentFont()), &raster_.ScreenAsIs());
    CurrentY += metrics.height() * ScaleHeight() / clientSize().height();
    CurrentX = ScaleLeft();
}

void Canvas::drawText(const Mark& mark) {
    const DrawOp& op = mark.op;
    if (!finite(op.x1, op.y1))
        return;
    fitImagesToClient();
    const QFont font = fontInLook(*mark.font);
    const QFontMetricsF metrics(font, &raster_.ScreenAsIs());
    paint([font, color = ToQt(colorInLook(op.color)),
           at = textBoxOf(mark, textGrowth()).topLeft() + QPointF(0, metrics.ascent()),
           text = ToQt(op.text)](QPainter& p) {
        p.setFont(font);
        p.setPen(color);
        p.drawText(at, text);
    });
}

void Canvas::PrintAt(double x, double y, const Text& text) {
    CurrentX = x;
    CurrentY = y;
    Print(text);
}

void Canvas::Cls() {
    record(markOf({.kind = DrawOp::Kind::Cls}));
    clearImages();
    CurrentX = 0;
    CurrentY = 0;
}

void Canvas::clearImages() {
    raster_.Clear(backColor_, clientSize(), pixelRatio());
    marks_.clear();
    texts_.Clear();
    textsChanged();
    surfaceChanged();
}

void Canvas::SetBackColor(Color color) {
    backColor_ = color;
    Cls();
}

} // namespace forms
