#include "forms/plain_pixels.h"

#include "forms/canvas.h"
#include "forms/projector_dots.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace forms {
namespace {

// std::floor is a call into the C library where the processor has no rounding instruction of its
// own, and a thin line takes one for every pixel.
int Floor(double value) {
    const int truncated = int(value);
    return truncated - (value < truncated);
}

// A pixel is drawn where a shape covers its centre. Intervals hold their low end, not their high
// one, so that a line two pixels wide on a pixel edge covers two rows, not three.
int FirstCentreFrom(double low) { return -Floor(0.5 - low); }

struct Span {
    double low = 1, high = 0;
    bool Empty() const { return high < low; }
    Span Meet(Span other) const { return {std::max(low, other.low), std::min(high, other.high)}; }
    Span Shifted(double by) const { return {low + by, high + by}; }
    Span Join(Span other) const {
        if (Empty())
            return other;
        if (other.Empty())
            return *this;
        return {std::min(low, other.low), std::max(high, other.high)};
    }
};

// The X where X a + ry b lies in [from, to], for a row's ry: everywhere or nowhere where a is 0.
class Linear {
  public:
    Linear(double a, double b, double from, double to)
        : inverse_(a == 0 ? 0 : 1 / a), b_(b), from_(from), to_(to), flat_(a == 0) {}

    Span Solve(double ry) const {
        const double offset = ry * b_;
        if (flat_)
            return offset >= from_ && offset <= to_ ? Span{-HUGE_VAL, HUGE_VAL} : Span{};
        const double x1 = (from_ - offset) * inverse_, x2 = (to_ - offset) * inverse_;
        return {std::min(x1, x2), std::max(x1, x2)};
    }

  private:
    double inverse_, b_, from_, to_;
    bool flat_;
};

// Lengths drawn and skipped in turn, in device pixels; none for a solid line.
struct Pattern {
    std::array<double, 4> lengths{};
    std::size_t count = 0;
};

// The page draws the same pattern in smooth pictures and vector files; the projector's dots are
// round and spaced by the width.
Pattern PatternOf(const LinePen& pen, double width) {
    if (pen.style == Dot && pen.projector)
        return {{kProjectorDotLength * width, kProjectorDotGap * width}, 2};
    static constexpr std::array<Pattern, 4> kDesigned{
        {{}, {{4, 2}, 2}, {{1, 2}, 2}, {{4, 2, 1, 2}, 4}}};
    if (pen.style <= Solid || pen.style > DashDot)
        return {};
    Pattern pattern = kDesigned[pen.style];
    for (double& length : pattern.lengths)
        length *= width;
    return pattern;
}

// Follows a pattern along a line, to places that only lie further on.
class PatternWalk {
  public:
    explicit PatternWalk(const Pattern& pattern)
        : pattern_(pattern), end_(pattern.count ? pattern.lengths[0] : HUGE_VAL) {}
    bool DrawnAt(double along) {
        while (along >= end_) {
            index_ = (index_ + 1) % pattern_.count;
            end_ += pattern_.lengths[index_];
        }
        return index_ % 2 == 0;
    }

  private:
    const Pattern& pattern_;
    std::size_t index_ = 0;
    double end_;
};

Point2 Scaled(Point2 p, double ratio) { return {p.x * ratio, p.y * ratio}; }

// Draws into rows of pixels, each fully in one colour.
class Raster {
  public:
    Raster(const PixelRows& rows, std::uint32_t colour) : rows_(rows), colour_(colour) {}

    void thinLine(const Segment& line, const Pattern& pattern, bool roundEnds);
    void wideLine(const Segment& line, double width, bool roundEnds, const Pattern& pattern);
    void capsule(Point2 from, Point2 to, double halfWidth, bool roundEnds);
    void disc(Point2 centre, double halfWidth);
    void fillRow(int row, int left, int right);
    Span rowsMeetingColumns(Point2 from, Point2 to, double halfWidth) const;
    void set(int x, int y) {
        if (rows_.Holds(x, y))
            rows_.top[y * rows_.stride + x] = colour_;
    }

  private:
    const PixelRows& rows_;
    const std::uint32_t colour_;
};

} // namespace

DeviceBox DeviceBox::Meet(const DeviceBox& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
}

DeviceBox DeviceBox::Join(const DeviceBox& other) const {
    if (IsEmpty())
        return other;
    if (other.IsEmpty())
        return *this;
    return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
            std::max(bottom, other.bottom)};
}

DeviceBox DeviceBoxOf(const PixelBox& box, double pixelRatio) {
    return {int(std::floor(box.left * pixelRatio)), int(std::floor(box.top * pixelRatio)),
            int(std::ceil(box.Right() * pixelRatio)), int(std::ceil(box.Bottom() * pixelRatio))};
}

void PlainPixels::Fit(int width, int height) {
    width_ = std::max(width, 0);
    height_ = std::max(height, 0);
    pixels_.resize(std::size_t(width_) * height_);
    drawn_ = {};
}

// As the browser's image data keeps them, in memory order R, G, B, A.
std::uint32_t PlainPixels::Packed(Color color) {
    return 0xff000000u | std::uint32_t(color.blue) << 16 | std::uint32_t(color.green) << 8 |
           color.red;
}

void PlainPixels::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Packed(color));
    drawn_ = {};
}

void PlainPixels::Shown(const DeviceBox& box) {
    if (box.Meet(drawn_) == drawn_)
        drawn_ = {};
}

void PlainPixels::DrawLines(std::span<const Segment> lines, const LinePen& pen, double ratio) {
    for (const Segment& line : lines)
        mayDraw(Scaled(line.from, ratio), Scaled(line.to, ratio), pen.width * ratio);
    DrawPlainLines(rows(), lines, pen, ratio, Packed(pen.color));
}

void PlainPixels::DrawDot(Point2 at, Color color, int width, double ratio) {
    mayDraw(Scaled(at, ratio), Scaled(at, ratio), width * ratio);
    DrawPlainDot(rows(), at, width, ratio, Packed(color));
}

// The box of pixels a line or dot may set, taken as drawn.
void PlainPixels::mayDraw(Point2 from, Point2 to, double width) {
    const double reach = std::max(width, 1.0) / 2 + 1;
    const DeviceBox box{int(std::floor(std::min(from.x, to.x) - reach)),
                        int(std::floor(std::min(from.y, to.y) - reach)),
                        int(std::ceil(std::max(from.x, to.x) + reach)),
                        int(std::ceil(std::max(from.y, to.y) + reach))};
    drawn_ = drawn_.Join(box.Meet({0, 0, width_, height_}));
}

void DrawPlainLines(const PixelRows& rows, std::span<const Segment> lines, const LinePen& pen,
                    double pixelRatio, std::uint32_t colour) {
    const double width = std::max(1.0, pen.width * pixelRatio);
    const Pattern pattern = PatternOf(pen, width);
    const bool roundEnds = pen.style == Solid || (pen.style == Dot && pen.projector);
    Raster raster(rows, colour);
    for (const Segment& line : lines) {
        const Segment device{Scaled(line.from, pixelRatio), Scaled(line.to, pixelRatio)};
        if (width <= 1)
            raster.thinLine(device, pattern, roundEnds);
        else
            raster.wideLine(device, width, roundEnds, pattern);
    }
}

void DrawPlainDot(const PixelRows& rows, Point2 at, int width, double pixelRatio,
                  std::uint32_t colour) {
    const double across = std::max(1.0, width * pixelRatio);
    const Point2 centre = Scaled(at, pixelRatio);
    Raster raster(rows, colour);
    // A point one pixel across is the pixel nearest it, as the toolkit draws one.
    if (across <= 1)
        raster.set(int(std::floor(centre.x + 0.5)), int(std::floor(centre.y + 0.5)));
    else
        raster.capsule(centre, centre, across / 2, true);
}

// One pixel in each column, or each row, along the longer side, at the line's height over it: over
// the pixel's middle where the line runs down the columns (or rows), over its near edge where it
// runs up, as the desktop's toolkit draws it. A line with round ends runs from the pixel of one end
// through that of the other; one with flat ends, as a broken line has, covers the pixels whose
// middles lie between its ends, its pattern starting at the first of them.
void Raster::thinLine(const Segment& whole, const Pattern& pattern, bool roundEnds) {
    // The toolkit starts the pattern of a line that comes from outside the picture where the line
    // enters a pixel's breadth around it.
    const Window around{-1, rows_.width + 1.0, -1, rows_.height + 1.0};
    const auto inside = [&](Point2 p) {
        return p.x >= around.left && p.x <= around.right && p.y >= around.bottom &&
               p.y <= around.top;
    };
    const auto clipped =
        inside(whole.from) && inside(whole.to) ? whole : ClipSegment(whole, around);
    if (!clipped)
        return;
    const Segment& line = *clipped;
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    const bool alongX = std::abs(dx) >= std::abs(dy);
    const double start = alongX ? line.from.x : line.from.y, end = alongX ? line.to.x : line.to.y;
    const double across = alongX ? line.from.y : line.from.x;
    const double run = end - start;
    const double slope = run == 0 ? 0 : (alongX ? dy : dx) / run;
    const double sampleAt = slope < 0 ? 0 : 0.5;
    const double low = std::min(start, end), high = std::max(start, end);
    const int step = end >= start ? 1 : -1;
    int first = int(std::floor(start)), last = int(std::floor(end));
    if (!roundEnds) {
        first = step > 0 ? int(std::floor(start + 0.5)) : int(std::ceil(start - 0.5)) - 1;
        last = step > 0 ? int(std::ceil(end - 0.5)) - 1 : int(std::floor(end + 0.5));
        if ((last - first) * step < 0)
            return;
    }
    // Each pixel is one write: the rows are read into locals once, as a write of a pixel might
    // otherwise be taken to change them. Between the end pixels, whose heights are over the ends
    // themselves, the height grows by the slope at each pixel, counted in 32.32 fixed point.
    const PixelRows rows = rows_;
    const std::uint32_t colour = colour_;
    const auto put = [&](int i, int other) {
        const int x = alongX ? i : other, y = alongX ? other : i;
        if (rows.Holds(x, y))
            rows.top[y * rows.stride + x] = colour;
    };
    const auto heightAt = [&](int i) {
        return Floor(across + (std::clamp(i + sampleAt, low, high) - start) * slope);
    };
    constexpr double kFixedOne = 4294967296.0;
    std::int64_t height =
        std::llround((across + (first + step + sampleAt - start) * slope) * kFixedOne);
    const std::int64_t rise = std::llround(step * slope * kFixedOne);
    PatternWalk walk(pattern);
    for (int i = first;; i += step) {
        if (pattern.count == 0 || walk.DrawnAt(std::abs(i - first)))
            put(i, i == first || i == last ? heightAt(i) : int(height >> 32));
        if (i == last)
            break;
        if (i != first)
            height += rise;
    }
}

// The drawn pieces of the pattern, each a line of its own with the pen's ends.
void Raster::wideLine(const Segment& line, double width, bool roundEnds, const Pattern& pattern) {
    if (pattern.count == 0)
        return capsule(line.from, line.to, width / 2, roundEnds);
    const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    const auto at = [&](double along) {
        const double t = length == 0 ? 0 : along / length;
        return Point2{line.from.x + t * (line.to.x - line.from.x),
                      line.from.y + t * (line.to.y - line.from.y)};
    };
    // The projector's dots are pieces so short that each is as good as a disc: thousands of them
    // on a dotted ray, each drawn much quicker as one.
    constexpr double kDotLength = 0.1;
    double along = 0;
    for (std::size_t k = 0; along < length; ++k) {
        const double piece = pattern.lengths[k % pattern.count];
        if (k % 2 == 0 && roundEnds && piece < kDotLength)
            disc(at(std::min(along + piece / 2, length)), width / 2);
        else if (k % 2 == 0)
            capsule(at(along), at(std::min(along + piece, length)), width / 2, roundEnds);
        along += piece;
    }
}

void Raster::disc(Point2 centre, double halfWidth) {
    const Span rowsMet = rowsMeetingColumns(centre, centre, halfWidth);
    if (rowsMet.Empty())
        return;
    const int top = std::max(0, FirstCentreFrom(rowsMet.low));
    const int bottom = std::min(rows_.height, FirstCentreFrom(rowsMet.high));
    for (int row = top; row < bottom; ++row) {
        const double up = row + 0.5 - centre.y, h2 = halfWidth * halfWidth - up * up;
        if (h2 < 0)
            continue;
        const double half = std::sqrt(h2);
        fillRow(row, FirstCentreFrom(centre.x - half), FirstCentreFrom(centre.x + half));
    }
}

// The heights at which a capsule may reach the columns drawn into: those of the part of its
// segment over these columns, widened by its half width. Two threads each drawing their own band
// of columns then do not both walk every row of every line.
Span Raster::rowsMeetingColumns(Point2 from, Point2 to, double halfWidth) const {
    const double reach = halfWidth + 1;
    const Span columns{rows_.firstColumn - reach, rows_.endColumn + reach};
    const double dx = to.x - from.x, dy = to.y - from.y;
    const Span part =
        Linear(dx, 0, columns.low - from.x, columns.high - from.x).Solve(0).Meet({0, 1});
    if (part.Empty())
        return {};
    const double y1 = from.y + part.low * dy, y2 = from.y + part.high * dy;
    return {std::min(y1, y2) - halfWidth, std::max(y1, y2) + halfWidth};
}

void Raster::fillRow(int row, int left, int right) {
    left = std::max(rows_.firstColumn, left);
    right = std::min(rows_.endColumn, right);
    if (left < right) {
        std::uint32_t* const start = rows_.top + row * rows_.stride;
        std::fill(start + left, start + right, colour_);
    }
}

// The pixels whose centres lie within halfWidth of the segment: a band along it, with half discs
// at its ends when they are round. Row by row, the band meets each row in one interval.
void Raster::capsule(Point2 from, Point2 to, double halfWidth, bool roundEnds) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0 && !roundEnds)
        return;
    const double ux = length == 0 ? 1 : dx / length, uy = length == 0 ? 0 : dy / length;
    // On the row through y, with ry = y - from.y and X = x - from.x, the band holds the points
    // with X ux + ry uy in [0, length] along the segment and ry ux - X uy in [-halfWidth,
    // halfWidth] across it: each an interval of X whose ends move by a fixed amount a row.
    const Linear along{ux, uy, 0, length}, across{-uy, ux, -halfWidth, halfWidth};
    const Span rowsMet = rowsMeetingColumns(from, to, halfWidth);
    if (rowsMet.Empty())
        return;
    const int top = std::max(0, FirstCentreFrom(rowsMet.low));
    const int bottom = std::min(rows_.height, FirstCentreFrom(rowsMet.high));
    const auto disc = [&](Point2 centre, double y) {
        const double h2 = halfWidth * halfWidth - (y - centre.y) * (y - centre.y);
        if (h2 < 0)
            return Span{};
        const double half = std::sqrt(h2);
        return Span{centre.x - half, centre.x + half};
    };
    for (int row = top; row < bottom; ++row) {
        const double y = row + 0.5, ry = y - from.y;
        Span band;
        if (length > 0)
            band = along.Solve(ry).Meet(across.Solve(ry)).Shifted(from.x);
        if (roundEnds)
            band = band.Join(disc(from, y)).Join(disc(to, y));
        if (!band.Empty())
            fillRow(row, FirstCentreFrom(band.low), FirstCentreFrom(band.high));
    }
}

} // namespace forms
