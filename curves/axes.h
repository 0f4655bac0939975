#pragma once

#include "forms/pixels.h"

#include <string_view>

namespace forms {
class Canvas;
}

// Axis lines, tick marks every second step, a dotted grid line through each tick and numeric
// labels, drawn on a surface whose user scale the caller has already set. Lines use the surface's
// ForeColor and DrawWidth; fx and fy are the Format patterns of the two axes' labels. A label
// that would fall in keepClear (client pixels) is left out.
void DrawAxes(forms::Canvas& surface, double xmax, double xmin, double ymax, double ymin,
              std::string_view fx, std::string_view fy, const forms::PixelBox& keepClear = {});
