#pragma once

#include <compare>

namespace geometry {

// A point of the drawing plane, in the units of whichever problem it belongs to, or in a
// canvas's pixels.
struct PlanePoint {
    double x = 0, y = 0;
    auto operator<=>(const PlanePoint&) const = default;
};

} // namespace geometry
