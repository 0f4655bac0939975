#pragma once

#include "forms/colors.h"
#include "forms/pixels.h"
#include "forms/text.h"

#include <vector>

namespace forms {

// One drawing operation in the form's user units, with the colour and width it was drawn with.
// Tests read these to say "a red line from A to P was drawn" without comparing whole pictures.
struct DrawOp {
    enum class Kind { Line, Circle, PSet, Spot, Print, Cls };
    Kind kind = Kind::Line;
    double x1 = 0, y1 = 0, x2 = 0,
           y2 = 0; // Line ends; Circle centre in x1, y1; Print and PSet at x1, y1
    double radius = 0, start = 0, end = 0; // Circle; start == end == 0 for a full circle
    bool isArc = false;
    Color color;
    int width = 1;
    int style = 0;
    bool filled = false;
    bool projectorOnly = false; // Spot
    Text text;
    PixelBox bounds; // Print: the text's box in the form's client pixels, for layout checks
};

using DrawRecording = std::vector<DrawOp>;

} // namespace forms
