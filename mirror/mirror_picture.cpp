#include "mirror/mirror_picture.h"

#include "forms/canvas.h"
#include "forms/colors.h"
#include "geometry/scene.h"

#include <cmath>

using geometry::Scene;

void DrawMirrorBase(forms::Canvas& canvas, const Scene& s) {
    const double r = s.radius;
    const auto rim = [&](int degrees) {
        return forms::Point2{r * std::cos(s.Radians(degrees)), r * std::sin(s.Radians(degrees))};
    };
    for (int i = -180; i <= 180; ++i)
        canvas.Line(rim(i).x, rim(i).y, rim(i + 1).x, rim(i + 1).y);
    DrawThickRadii(canvas, s);
    canvas.Circle(s.ax, s.ay, kRingRadius * r);
    canvas.Circle(s.bx, 0, kRingRadius * r);
}

void DrawThickRadii(forms::Canvas& canvas, const Scene& s) {
    const double r = s.radius;
    const double towardsA = s.Radians(s.initialAngle);
    const forms::Pen thick{.width = 3};
    canvas.Line(0, 0, r * std::cos(towardsA), r * std::sin(towardsA), forms::RGB(200, 100, 50),
                thick);
    canvas.Line(0, 0, r, 0, forms::RGB(110, 50, 110), thick);
}

void DrawRaysToPoints(forms::Canvas& canvas, const Scene& s) {
    for (int k = 1; k <= s.pointCount; ++k) {
        canvas.Line(s.ax, s.ay, s.point[k].x, s.point[k].y);
        canvas.Line(0, 0, s.point[k].x, s.point[k].y);
        canvas.Line(s.bx, 0, s.point[k].x, s.point[k].y);
        canvas.Spot(s.point[k].x, s.point[k].y, canvas.ForeColor,
                    forms::Canvas::SpotShown::InProjectorLook);
    }
}
