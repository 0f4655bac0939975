#include "forms/plain_pixels.h"

#include "forms/canvas.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace forms {
namespace {

// A pixel is drawn where a shape covers its centre. Intervals hold their low end, not their high
// one, so that a line two pixels wide on a pixel edge covers two rows, not three.
int FirstCentreFrom(double low) { return int(std::ceil(low - 0.5)); }

struct Span {
    double low = 1, high = 0;
    bool Empty() const { return high < low; }
    Span Meet(Span other) const { return {std::max(low, other.low), std::min(high, other.high)}; }
    Span Join(Span other) const {
        if (Empty())
            return other;
        if (other.Empty())
            return *this;
        return {std::min(low, other.low), std::max(high, other.high)};
    }
};

// Where x / inverse + offset lies in [from, to]: everywhere or nowhere for a line that does not
// change along x, whose inverse is infinite.
Span SolveBetween(double inverse, double offset, double from, double to) {
    if (std::isinf(inverse))
        return offset >= from && offset <= to ? Span{-HUGE_VAL, HUGE_VAL} : Span{};
    const double x1 = (from - offset) * inverse, x2 = (to - offset) * inverse;
    return {std::min(x1, x2), std::max(x1, x2)};
}

} // namespace

// Lengths drawn and skipped in turn, in device pixels; none for a solid line.
struct PlainPixels::Pattern {
    std::array<double, 4> lengths{};
    std::size_t count = 0;
};

namespace {

// The page draws the same pattern in smooth pictures and vector files; the projector's dots are
// round and spaced by the width.
PlainPixels::Pattern PatternOf(const LinePen& pen, double width) {
    if (pen.style == Dot && pen.projector)
        return {{0.01, 2.5 * width}, 2};
    static constexpr std::array<PlainPixels::Pattern, 4> kDesigned{
        {{}, {{4, 2}, 2}, {{1, 2}, 2}, {{4, 2, 1, 2}, 4}}};
    if (pen.style <= Solid || pen.style > DashDot)
        return {};
    PlainPixels::Pattern pattern = kDesigned[pen.style];
    for (double& length : pattern.lengths)
        length *= width;
    return pattern;
}

// Follows a pattern along a line, to places that only lie further on.
class PatternWalk {
  public:
    explicit PatternWalk(const PlainPixels::Pattern& pattern)
        : pattern_(pattern), end_(pattern.count ? pattern.lengths[0] : HUGE_VAL) {}
    bool DrawnAt(double along) {
        while (along >= end_) {
            index_ = (index_ + 1) % pattern_.count;
            end_ += pattern_.lengths[index_];
        }
        return index_ % 2 == 0;
    }

  private:
    const PlainPixels::Pattern& pattern_;
    std::size_t index_ = 0;
    double end_;
};

std::uint32_t Packed(Color color) {
    return 0xff000000u | std::uint32_t(color.blue) << 16 | std::uint32_t(color.green) << 8 |
           color.red;
}

Point2 Scaled(Point2 p, double ratio) { return {p.x * ratio, p.y * ratio}; }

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

void PlainPixels::Fill(Color color) {
    std::fill(pixels_.begin(), pixels_.end(), Packed(color));
    drawn_ = {};
}

void PlainPixels::Shown(const DeviceBox& box) {
    if (box.Meet(drawn_) == drawn_)
        drawn_ = {};
}

void PlainPixels::set(int x, int y, std::uint32_t colour) {
    if (x >= 0 && y >= 0 && x < width_ && y < height_)
        pixels_[std::size_t(y) * width_ + x] = colour;
}

// The box of pixels a line or dot may set, taken as drawn once for all of them.
void PlainPixels::mayDraw(Point2 from, Point2 to, double width) {
    const double reach = width / 2 + 1;
    const DeviceBox box{int(std::floor(std::min(from.x, to.x) - reach)),
                        int(std::floor(std::min(from.y, to.y) - reach)),
                        int(std::ceil(std::max(from.x, to.x) + reach)),
                        int(std::ceil(std::max(from.y, to.y) + reach))};
    drawn_ = drawn_.Join(box.Meet({0, 0, width_, height_}));
}

void PlainPixels::DrawLines(std::span<const Segment> lines, const LinePen& pen, double ratio) {
    const double width = std::max(1.0, pen.width * ratio);
    const Pattern pattern = PatternOf(pen, width);
    const bool roundEnds = pen.style == Solid || (pen.style == Dot && pen.projector);
    const std::uint32_t colour = Packed(pen.color);
    for (const Segment& line : lines) {
        const Segment device{Scaled(line.from, ratio), Scaled(line.to, ratio)};
        mayDraw(device.from, device.to, width);
        if (width <= 1)
            thinLine(device, colour, pattern, roundEnds);
        else
            wideLine(device, width, roundEnds, colour, pattern);
    }
}

void PlainPixels::DrawDot(Point2 at, Color color, int width, double ratio) {
    const double across = std::max(1.0, width * ratio);
    const Point2 centre = Scaled(at, ratio);
    mayDraw(centre, centre, across);
    // A point one pixel across is the pixel nearest it, as the toolkit draws one.
    if (across <= 1)
        set(int(std::floor(centre.x + 0.5)), int(std::floor(centre.y + 0.5)), Packed(color));
    else
        capsule(centre, centre, across / 2, true, Packed(color));
}

// One pixel in each column, or each row, along the longer side, at the line's height over it: over
// the pixel's middle where the line runs down the columns (or rows), over its near edge where it
// runs up, as the desktop's toolkit draws it. A line with round ends runs from the pixel of one end
// through that of the other; one with flat ends, as a broken line has, covers the pixels whose
// middles lie between its ends, its pattern starting at the first of them.
void PlainPixels::thinLine(const Segment& whole, std::uint32_t colour, const Pattern& pattern,
                           bool roundEnds) {
    // The toolkit starts the pattern of a line that comes from outside the picture where the line
    // enters a pixel's breadth around it.
    const auto clipped = ClipSegment(whole, {-1, width_ + 1.0, -1, height_ + 1.0});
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
    PatternWalk walk(pattern);
    for (int i = first;; i += step) {
        if (walk.DrawnAt(std::abs(i - first))) {
            const double at = std::clamp(i + sampleAt, low, high);
            const int other = int(std::floor(across + (at - start) * slope));
            if (alongX)
                set(i, other, colour);
            else
                set(other, i, colour);
        }
        if (i == last)
            break;
    }
}

// The drawn pieces of the pattern, each a line of its own with the pen's ends.
void PlainPixels::wideLine(const Segment& line, double width, bool roundEnds, std::uint32_t colour,
                           const Pattern& pattern) {
    if (pattern.count == 0)
        return capsule(line.from, line.to, width / 2, roundEnds, colour);
    const double length = std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
    const auto at = [&](double along) {
        const double t = length == 0 ? 0 : along / length;
        return Point2{line.from.x + t * (line.to.x - line.from.x),
                      line.from.y + t * (line.to.y - line.from.y)};
    };
    double along = 0;
    for (std::size_t k = 0; along < length; ++k) {
        const double piece = pattern.lengths[k % pattern.count];
        if (k % 2 == 0)
            capsule(at(along), at(std::min(along + piece, length)), width / 2, roundEnds, colour);
        along += piece;
    }
}

// The pixels whose centres lie within halfWidth of the segment: a band along it, with half discs
// at its ends when they are round. Row by row, the band meets each row in one interval.
void PlainPixels::capsule(Point2 from, Point2 to, double halfWidth, bool roundEnds,
                          std::uint32_t colour) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const double length = std::hypot(dx, dy);
    if (length == 0 && !roundEnds)
        return;
    const double ux = length == 0 ? 1 : dx / length, uy = length == 0 ? 0 : dy / length;
    const double alongInverse = 1 / ux, acrossInverse = -1 / uy;
    const int top = std::max(0, FirstCentreFrom(std::min(from.y, to.y) - halfWidth));
    const int bottom = std::min(height_, FirstCentreFrom(std::max(from.y, to.y) + halfWidth));
    const auto disc = [&](Point2 centre, double y) {
        const double h2 = halfWidth * halfWidth - (y - centre.y) * (y - centre.y);
        if (h2 < 0)
            return Span{};
        const double half = std::sqrt(h2);
        return Span{centre.x - half, centre.x + half};
    };
    for (int row = top; row < bottom; ++row) {
        const double y = row + 0.5, ry = y - from.y;
        // Along the segment, (x - from.x) ux + ry uy in [0, length]; across it,
        // ry ux - (x - from.x) uy in [-halfWidth, halfWidth].
        Span band;
        if (length > 0)
            band = SolveBetween(alongInverse, ry * uy - from.x * ux, 0, length)
                       .Meet(SolveBetween(acrossInverse, ry * ux + from.x * uy, -halfWidth,
                                          halfWidth));
        if (roundEnds)
            band = band.Join(disc(from, y)).Join(disc(to, y));
        if (band.Empty())
            continue;
        const int left = std::max(0, FirstCentreFrom(band.low));
        const int right = std::min(width_, FirstCentreFrom(band.high));
        if (left < right) {
            const auto rowStart = pixels_.begin() + std::ptrdiff_t(row) * width_;
            std::fill(rowStart + left, rowStart + right, colour);
        }
    }
}

} // namespace forms
