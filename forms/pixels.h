#pragma once

#include <algorithm>
#include <cmath>

namespace forms {

// A box in client pixels. Boxes that only touch along an edge do not overlap, and an empty box
// overlaps nothing, so that a text set flush beside a control counts as clear of it.
struct PixelBox {
    double left = 0, top = 0, width = 0, height = 0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
    bool IsEmpty() const { return width <= 0 || height <= 0; }
    bool Intersects(const PixelBox& other) const {
        return !IsEmpty() && !other.IsEmpty() && left < other.Right() && other.left < Right() &&
               top < other.Bottom() && other.top < Bottom();
    }
    // The smallest box holding both; an empty box adds nothing.
    PixelBox United(const PixelBox& other) const {
        if (IsEmpty())
            return other;
        if (other.IsEmpty())
            return *this;
        const double l = std::min(left, other.left), t = std::min(top, other.top);
        return {l, t, std::max(Right(), other.Right()) - l, std::max(Bottom(), other.Bottom()) - t};
    }
    bool operator==(const PixelBox&) const = default;
};

// A control covers whole pixels of its form. Halves round away from zero, by the toolkit's own
// formula, so that the places come out the same on every back end.
inline double WholePixels(double pixels) { return std::trunc(pixels + std::copysign(0.5, pixels)); }

struct PixelSize {
    int width = 0, height = 0;
    bool operator==(const PixelSize&) const = default;
};

} // namespace forms
