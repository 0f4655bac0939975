#pragma once

#include "geometry/plane_point.h"

#include <optional>

namespace forms {

// The canvas's points are the geometry's, whether in user units or in pixels.
using Point2 = geometry::PlanePoint;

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
