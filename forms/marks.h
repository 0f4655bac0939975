#pragma once

#include "forms/draw_recorder.h"
#include "forms/fonts.h"
#include "forms/segment_clip.h"

#include <optional>
#include <vector>

namespace forms {

// (x1, y1) is the top-left corner of the client area, (x2, y2) the bottom-right.
struct UserScale {
    double x1, y1, x2, y2;
};

// The circle a label keeps off when it grows.
struct ClearedCircle {
    double x, y, radius;
};

// One drawing operation as asked for, with the pen, font and scale it was asked with, so that
// the picture can be drawn again in another look or onto paper.
struct Mark {
    DrawOp op;
    std::optional<Font> font; // texts only
    Color fill;
    std::optional<UserScale> scale;
    bool autoRedraw = false;
    bool smoothEdges = true;
    std::optional<ClearedCircle> keepsOff; // labels only
    std::vector<Point2> corners;           // polylines only; their op is a Line
};

// For each mark, whether it is a line that a later mark draws again exactly over itself.
std::vector<bool> LinesDrawnAgainLater(const std::vector<Mark>& marks);

} // namespace forms
