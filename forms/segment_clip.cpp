#include "forms/segment_clip.h"

#include <cmath>

namespace forms {
namespace {

enum Outcode : unsigned { Inside = 0, Left = 1, Right = 2, Below = 4, Above = 8 };

unsigned outcode(double x, double y, const Window& w) {
    unsigned code = Inside;
    if (x < w.left)
        code |= Left;
    else if (x > w.right)
        code |= Right;
    if (y < w.bottom)
        code |= Below;
    else if (y > w.top)
        code |= Above;
    return code;
}

// Moves the outside end p onto the window edge named by code, along the line through q.
void moveOntoEdge(Point2& p, const Point2& q, unsigned code, const Window& w) {
    const long double px = p.x, py = p.y, qx = q.x, qy = q.y;
    auto yAt = [&](double x) { return double(py + (qy - py) * ((x - px) / (qx - px))); };
    auto xAt = [&](double y) { return double(px + (qx - px) * ((y - py) / (qy - py))); };
    if (code & Above)
        p = {xAt(w.top), w.top};
    else if (code & Below)
        p = {xAt(w.bottom), w.bottom};
    else if (code & Right)
        p = {w.right, yAt(w.right)};
    else
        p = {w.left, yAt(w.left)};
}

} // namespace

std::optional<Segment> ClipSegment(Segment s, const Window& w) {
    if (!std::isfinite(s.from.x) || !std::isfinite(s.from.y) || !std::isfinite(s.to.x) ||
        !std::isfinite(s.to.y))
        return std::nullopt;
    // Each pass puts one end on an edge, so four passes per end always settle it.
    for (int pass = 0; pass < 8; ++pass) {
        const unsigned a = outcode(s.from.x, s.from.y, w);
        const unsigned b = outcode(s.to.x, s.to.y, w);
        if ((a | b) == Inside)
            return s;
        if (a & b)
            return std::nullopt;
        if (a != Inside)
            moveOntoEdge(s.from, s.to, a, w);
        else
            moveOntoEdge(s.to, s.from, b, w);
    }
    return std::nullopt;
}

} // namespace forms
