/*
 * Steps along a line by dot plus gap, scaled by width, collecting dot centres.
 */
#include "forms/projector_dots.h"

#include <algorithm>
#include <cmath>

namespace forms {

std::vector<Point2> ProjectorDotsAlong(const Segment& line, double width) {
    const double dx = line.to.x - line.from.x, dy = line.to.y - line.from.y;
    const double length = std::hypot(dx, dy);
    const double dot = kProjectorDotLength * width, period = dot + kProjectorDotGap * width;
    std::vector<Point2> centres;
    // Zero length would divide by zero below; a zero period would never end the loop.
    if (length == 0 || period <= 0)
        return centres;
    centres.reserve(static_cast<std::size_t>(length / period) + 1);
    for (double along = 0; along < length; along += period) {
        // Width 2, length 10: centres lie 0.01 and 5.03 along; the cap keeps a cut-short last dot
        // on the line.
        const double t = std::min(along + dot / 2, length) / length;
        centres.push_back({line.from.x + t * dx, line.from.y + t * dy});
    }
    return centres;
}

} // namespace forms
