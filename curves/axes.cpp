#include "curves/axes.h"

#include "forms/canvas.h"
#include "forms/format.h"

#include <algorithm>
#include <cmath>

using forms::Canvas;

namespace {

struct Axes {
    Canvas& surface;
    double xmax, xmin, ymax, ymin;
    double sx, sy; // tick steps
    double my;     // the larger magnitude of the vertical bounds
    forms::PixelBox keepClear;
};

// On a small display the screen's buttons stand over the top of the axes, where a label would
// hide under them.
void Label(const Axes& a, double x, double y, const forms::Text& text) {
    if (!a.surface.TextBox(x, y, text).Intersects(a.keepClear))
        a.surface.PrintAt(x, y, text);
}

// A label of the horizontal axis starts this far right of its tick, in pixels: the dotted grid
// line through the tick, twice as wide in the projector look, would cross out a minus sign.
constexpr double kLabelGapPixels = 3;

double RightOfTick(const Axes& a, double x) {
    return x + kLabelGapPixels / a.surface.PixelsPerUnitX();
}

// Bounds below 1 never occur on the program's screens; a tenth of the bound keeps the loops
// finite for them too.
double TickStep(double magnitude, bool wholeUnits) {
    return (magnitude >= 1 && wholeUnits ? std::floor(magnitude) : magnitude) / 10;
}

// The grid lines are dotted, in the width the caller chose for the axes.
forms::PenInUse GridPen(const Axes& a) {
    return a.surface.UsePen({.width = a.surface.DrawWidth, .style = forms::Dot});
}

void TickOnHorizontalAxis(const Axes& a, double p) {
    a.surface.Line(p, -a.sy / 5, p, a.sy / 5);
    const forms::PenInUse grid = GridPen(a);
    a.surface.Line(p, 1.5 * a.my, p, -1.5 * a.my);
}

void TickOnVerticalAxis(const Axes& a, double q) {
    a.surface.Line(-a.sx / 5, q, a.sx / 5, q);
    const forms::PenInUse grid = GridPen(a);
    a.surface.Line(a.sx / 5, q, a.xmax, q);
    a.surface.Line(-a.sx / 5, q, a.xmin, q);
}

void PositiveHorizontalSide(const Axes& a, std::string_view fx) {
    double x = 0;
    for (int k = 1; x < a.xmax; ++k) {
        x = (k - 1) * a.sx;
        if (x <= a.xmax && (k - 1) % 2 == 0) {
            TickOnHorizontalAxis(a, x);
            Label(a, RightOfTick(a, x), a.sy / 5, forms::Format(x, fx));
        }
    }
}

// The position moves on only with the even passes, so the tick at 0 comes twice and the
// ticks fall on even multiples of the step, as on the positive side.
void NegativeHorizontalSide(const Axes& a, std::string_view fx) {
    double x = 0;
    for (int k = 0; x > a.xmin; ++k) {
        if (k % 2 == 0) {
            TickOnHorizontalAxis(a, x);
            if (x != 0)
                Label(a, RightOfTick(a, x), -a.sy / 5, forms::Format(x, fx));
            x = -k * a.sx;
        }
    }
}

// Labels above the axis hang a step above their ticks, those below it from their ticks.
void VerticalSide(const Axes& a, std::string_view fy, int direction, double limit,
                  double labelRaise) {
    double y = 0;
    for (int k = 1; direction > 0 ? y < limit : y > limit; ++k) {
        y = direction * (k - 1) * a.sy;
        if ((k - 1) % 2 == 0) {
            TickOnVerticalAxis(a, y);
            if (k != 1)
                Label(a, a.sx / 3, y + labelRaise, forms::Format(y, fy));
        }
    }
}

} // namespace

void DrawAxes(Canvas& surface, double xmax, double xmin, double ymax, double ymin,
              std::string_view fx, std::string_view fy, const forms::PixelBox& keepClear) {
    if (ymax * ymin <= 0)
        surface.Line(xmin, 0, xmax, 0);
    else
        surface.Line(xmin, ymin, xmax, ymin);
    if (xmax * xmin <= 0)
        surface.Line(0, 1.5 * ymin, 0, 1.5 * ymax);
    else
        surface.Line(xmin, ymin, xmin, ymax);

    const double mx = std::max(std::abs(xmax), std::abs(xmin));
    const double my = std::max(std::abs(ymax), std::abs(ymin));
    const Axes axes{surface, xmax,     xmin, ymax, ymin, TickStep(mx, true), TickStep(my, false),
                    my,      keepClear};
    PositiveHorizontalSide(axes, fx);
    NegativeHorizontalSide(axes, fx);
    VerticalSide(axes, fy, +1, 1.5 * ymax, axes.sy);
    VerticalSide(axes, fy, -1, 1.5 * ymin, 0);
}
