#include "forms/canvas.h"

#include "forms/fonts.h"
#include "forms/projector_look.h"
#include "forms/screen_metrics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>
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

// What a text may consist of and still show nothing: the white space of Unicode, as the
// toolkit trims it.
constexpr std::array<std::string_view, 25> kSpaces{
    " ",      "\t",     "\n",     "\v",     "\f",     "\r",     "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000"};

bool IsBlank(std::string_view text) {
    while (!text.empty()) {
        const auto space = std::find_if(kSpaces.begin(), kSpaces.end(),
                                        [&](std::string_view s) { return text.starts_with(s); });
        if (space == kSpaces.end())
            return false;
        text.remove_prefix(space->size());
    }
    return true;
}

} // namespace

Canvas::Canvas() : pixels_(MakeCanvasPixels()) {}

Canvas::~Canvas() = default;

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    userScale_ = UserScale{x1, y1, x2, y2};
}

UserScale Canvas::scale() const {
    if (userScale_)
        return *userScale_;
    const PixelSize size = clientPixels();
    return {0, 0, ToTwips(size.width), ToTwips(size.height)};
}

double Canvas::ScaleLeft() const { return scale().x1; }
double Canvas::ScaleTop() const { return scale().y1; }
double Canvas::ScaleWidth() const { return scale().x2 - scale().x1; }
double Canvas::ScaleHeight() const { return scale().y2 - scale().y1; }

Point2 Canvas::ToPixel(double x, double y) const {
    const UserScale s = scale();
    const PixelSize size = clientPixels();
    return {(x - s.x1) / (s.x2 - s.x1) * size.width, (y - s.y1) / (s.y2 - s.y1) * size.height};
}

Point2 Canvas::ToUser(Point2 pixel) const {
    const UserScale s = scale();
    const PixelSize size = clientPixels();
    return {s.x1 + pixel.x / size.width * (s.x2 - s.x1),
            s.y1 + pixel.y / size.height * (s.y2 - s.y1)};
}

double Canvas::PixelsPerUnitX() const { return clientPixels().width / ScaleWidth(); }

Window Canvas::visibleWindow(double marginPixels) const {
    const PixelSize size = clientPixels();
    const Point2 a = ToUser({-marginPixels, -marginPixels});
    const Point2 b = ToUser({size.width + marginPixels, size.height + marginPixels});
    return {std::min(a.x, b.x), std::max(a.x, b.x), std::min(a.y, b.y), std::max(a.y, b.y)};
}

Font Canvas::currentFont() const { return {FontName, FontSize, FontBold, FontItalic}; }

// A parabola is thousands of points of one colour, and the contrast that may darken it in the
// projector look takes powers: it is worked out once for them.
Color Canvas::colorInLook(Color designed) const {
    const ColorKey key{designed, backColor_, ProjectorLook()};
    for (const auto& kept : recentColors_)
        if (kept && kept->first == key)
            return kept->second;
    auto& kept = recentColors_[nextColorKept_++ % recentColors_.size()];
    kept.emplace(key, ColorInLook(designed, backColor_));
    return kept->second;
}

// Broken line styles only show at the designed width 1, as on the classic forms. Dots only as wide
// as the projector's lines are specks beside them: they are drawn half as wide again.
LinePen Canvas::pen(const Mark& mark) const {
    const int style = mark.op.width == 1 ? mark.op.style : Solid;
    int width = LineWidthInLook(mark.op.width);
    if (style == Dot && ProjectorLook())
        width = width * 3 / 2;
    return {colorInLook(mark.op.color), width, style, ProjectorLook()};
}

void Canvas::fitImagesToClient() { pixels_->Fit(clientPixels(), pixelRatio()); }

PixelTarget Canvas::target() const {
    return {clientPixels(), pixelRatio(), AutoRedraw, surfaceShown(), SmoothEdges};
}

// A mark's pixels go to the paper while DrawMarksOn runs, or else to the canvas's own, and the
// window shows them. A mark that draws no pixel still counts as drawing there.
template <class Draw> void Canvas::drawPixels(const Draw& draw) {
    if (paper_)
        return draw(*paper_);
    hasDrawn_ = true;
    draw(*pixels_);
    surfaceChanged();
}

CanvasPixels& Canvas::Pixels() const {
    if (!pixels_->HasImage()) // nothing drawn yet: the picture is the background
        pixels_->Fit(clientPixels(), pixelRatio());
    return *pixels_;
}

Canvas::Picture Canvas::SavePicture() const { return {Pixels().Save(), marks_}; }

void Canvas::RestorePicture(const Picture& picture) {
    pixels_->Restore(*picture.pixels);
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
void Canvas::DrawMarksOn(PixelDrawing& paper) {
    const Mark now = markOf({});
    DrawRecording* const recording = std::exchange(recording_, nullptr);
    paper_ = &paper;
    const std::vector<bool> drawnAgainLater = LinesDrawnAgainLater(marks_);
    for (std::size_t i = 0; i < marks_.size(); ++i)
        if (!drawnAgainLater[i])
            redrawMark(marks_[i]);
    paper_ = nullptr;
    recording_ = recording;
    takeStateOf(now);
}

Mark Canvas::markOf(DrawOp op) const {
    op.width = DrawWidth;
    op.style = DrawStyle;
    // A font is the dearest part of a mark to make, and only texts need one.
    std::optional<Font> font;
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

// The window a line of the given width may show through: a polyline's sides all share it.
Window Canvas::lineWindow(int width) const { return visibleWindow(width + 2.0); }

std::optional<Segment> Canvas::clippedPixels(Point2 from, Point2 to, const Window& visible) const {
    const auto clipped = ClipSegment({from, to}, visible);
    if (!clipped)
        return std::nullopt;
    return Segment{ToPixel(clipped->from.x, clipped->from.y),
                   ToPixel(clipped->to.x, clipped->to.y)};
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
    const LinePen linePen = pen(mark);
    const auto pixels = clippedPixels({op.x1, op.y1}, {op.x2, op.y2}, lineWindow(linePen.width));
    const std::span<const Segment> lines =
        pixels ? std::span<const Segment>(&*pixels, 1) : std::span<const Segment>();
    drawPixels([&](PixelDrawing& to) { to.DrawLines(lines, linePen, target()); });
}

void Canvas::drawPolyline(const Mark& mark) {
    const LinePen linePen = pen(mark);
    polylinePixels_.clear();
    const Window visible = lineWindow(linePen.width);
    for (std::size_t k = 1; k < mark.corners.size(); ++k) {
        if (const auto pixels = clippedPixels(mark.corners[k - 1], mark.corners[k], visible))
            polylinePixels_.push_back(*pixels);
    }
    drawPixels([&](PixelDrawing& to) { to.DrawLines(polylinePixels_, linePen, target()); });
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
    const std::optional<Color> fill =
        op.filled ? std::optional(colorInLook(mark.fill)) : std::nullopt;
    drawPixels([&](PixelDrawing& to) {
        to.DrawCircle(ToPixel(op.x1, op.y1), r, pen(mark), fill, target());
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
    const PixelArc arc{.centre = ToPixel(op.x1, op.y1),
                       .radius = r,
                       .start = from,
                       .end = std::abs(op.end),
                       .span = span,
                       .radiusToStart = op.start < 0,
                       .radiusToEnd = op.end < 0};
    drawPixels([&](PixelDrawing& to) { to.DrawArc(arc, pen(mark), target()); });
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
std::optional<Point2> Canvas::dotPixel(double x, double y, double across) const {
    if (!finite(x, y))
        return std::nullopt;
    const Point2 at = ToPixel(x, y);
    const PixelSize size = clientPixels();
    if (at.x < -across || at.y < -across || at.x > size.width + across ||
        at.y > size.height + across)
        return std::nullopt;
    return at;
}

void Canvas::drawDot(const Mark& mark) {
    const int width = LineWidthInLook(mark.op.width);
    const auto at = dotPixel(mark.op.x1, mark.op.y1, width);
    if (!at)
        return;
    drawPixels(
        [&](PixelDrawing& to) { to.DrawDot(*at, colorInLook(mark.op.color), width, target()); });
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
    drawPixels(
        [&](PixelDrawing& to) { to.DrawSpot(*at, colorInLook(mark.op.color), across, target()); });
}

// False when the text, drawn with the picture's growth, would cover a text, a control or an edge
// that it clears at its designed size; the growth is then lowered until it would not.
bool Canvas::placeText(const Mark& mark) {
    if (mark.op.kind != DrawOp::Kind::Print)
        return true;
    const auto boxAt = [this, mark](double growth) { return textBoxOf(mark, growth); };
    if (!texts_.Place(
            boxAt, IsBlank(mark.op.text.Utf8()), [this] { return controlBoxes(); }, clientPixels()))
        return false;
    textsChanged();
    return true;
}

std::vector<PixelBox> Canvas::TextBoxes() const { return texts_.Placed(); }

PixelBox Canvas::textBoxOf(const Mark& mark, double growth) {
    const PixelBox box = textBox(mark.op.x1, mark.op.y1, mark.op.text, *mark.font, growth);
    if (!mark.keepsOff || growth <= 1 || box.IsEmpty())
        return box;
    // Grown, the label leaves the circle on the side where its designed box lies, by the corner
    // nearest to it, so that it grows away from the circle.
    const PixelBox designed = textBox(mark.op.x1, mark.op.y1, mark.op.text, *mark.font, 1);
    const Point2 centre = ToPixel(mark.keepsOff->x, mark.keepsOff->y);
    const Point2 away{designed.left + designed.width / 2 - centre.x,
                      designed.top + designed.height / 2 - centre.y};
    const double length = std::hypot(away.x, away.y);
    if (length == 0)
        return box;
    const double radius = mark.keepsOff->radius * PixelsPerUnitX() + kLabelClearancePixels;
    const double reach = radius / length;
    const Point2 corner{centre.x + away.x * reach, centre.y + away.y * reach};
    return {away.x >= 0 ? corner.x : corner.x - box.width,
            away.y >= 0 ? corner.y : corner.y - box.height, box.width, box.height};
}

void Canvas::PrintLabel(double x, double y, const Text& text, double centreX, double centreY,
                        double radius) {
    Mark mark =
        markOf({.kind = DrawOp::Kind::Print, .x1 = x, .y1 = y, .color = ForeColor, .text = text});
    mark.keepsOff = ClearedCircle{centreX, centreY, radius};
    draw(std::move(mark));
}

PixelBox Canvas::TextBox(double x, double y, const Text& text) {
    return textBox(x, y, text, currentFont(), textGrowth());
}

PixelBox Canvas::textBox(double x, double y, const Text& text, const Font& designed,
                         double growth) {
    if (!finite(x, y))
        return {};
    fitImagesToClient(); // the image's resolution sets the text's size
    const TextSize size = pixels_->MeasureText(designed, growth, text);
    const Point2 at = ToPixel(x, y);
    return {at.x, at.y, size.width, size.height};
}

void Canvas::Print(const Text& text) {
    draw(markOf({.kind = DrawOp::Kind::Print,
                 .x1 = CurrentX,
                 .y1 = CurrentY,
                 .color = ForeColor,
                 .text = text}));
    // Print ends its line: the next one starts below, at the left edge.
    const double lineHeight = pixels_->MeasureText(currentFont(), textGrowth(), {}).height;
    CurrentY += lineHeight * ScaleHeight() / clientPixels().height;
    CurrentX = ScaleLeft();
}

void Canvas::drawText(const Mark& mark) {
    const DrawOp& op = mark.op;
    if (!finite(op.x1, op.y1))
        return;
    const PixelBox box = textBoxOf(mark, textGrowth());
    drawPixels([&](PixelDrawing& to) {
        to.DrawText({box.left, box.top}, op.text, *mark.font, textGrowth(), colorInLook(op.color),
                    target());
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
    pixels_->Clear(backColor_, clientPixels(), pixelRatio());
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
