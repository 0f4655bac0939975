#pragma once

#include <compare>
#include <optional>

namespace forms {

struct Point2 {
    double x = 0, y = 0;
    auto operator<=>(const Point2&) const = default;
};

struct Segment {
    Point2 from, to;
};

struct Window {
    double left, right, bottom, top; // left < right, bottom < top
};

// Cuts a segment down to the part inside the window, or nothing when no part is inside or an end
// is not finite. Each crossing fixes the edge coordinate exactly and interpolates the other in
// long double: a plain parametric clip in double misses by whole units for ends near 1e17.
std::optional<Segment> ClipSegment(Segment s, const Window& w);

} // namespace forms
