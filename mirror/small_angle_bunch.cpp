#include "mirror/small_angle_bunch.h"

#include "forms/canvas.h"
#include "forms/text.h"
#include "geometry/scene.h"

#include <cmath>
#include <numbers>
#include <vector>

using forms::RGB;
using geometry::ReflectedRay;
using geometry::Scene;
using geometry::ZoomSquare;

namespace {

// On a small display the window is small and the text's designed place falls on the centre bar
// and its caption at the left edge; it then starts right of them.
void PrintClearOf(forms::Canvas& zoom, const std::vector<forms::PixelBox>& places, double x,
                  double y, const forms::Text& text) {
    constexpr int kGap = 4; // pixels
    for (const forms::PixelBox& place : places)
        if (zoom.TextBox(x, y, text).Intersects(place)) {
            // The gap is counted from the control's last column of pixels, one left of its edge.
            const double lastColumn = place.Right() - 1;
            x = zoom.ToUser({lastColumn + kGap, 0}).x;
        }
    zoom.PrintAt(x, y, text);
}

} // namespace

ZoomSquare CurrentZoomSquare(const Scene& s) {
    const double x = s.imageAtInfinity ? s.focusX : s.imageX;
    const double y = s.imageAtInfinity ? s.focusY : s.imageY;
    return {x + s.zoomCenterX, y + s.zoomCenterY, s.radius / s.zoomDivisor};
}

void SetZoom(Scene& s, const ZoomBars& bars) {
    const float factor = static_cast<float>(bars.zoumerno / 100.0);
    s.zoomFactor = factor;
    s.zoomCenterX = bars.xcenter * static_cast<double>(s.radius) / 100;
    s.zoomCenterY = bars.ycenter * static_cast<double>(s.radius) / 100;
    s.zoomDivisor = 10 * factor;
}

void DrawZoomedImage(forms::Canvas& zoom, const Scene& s, const ZoomSquare& square,
                     const std::vector<forms::PixelBox>& keepClearOf) {
    const double w = square.halfWidth;
    if (s.imageIsVirtual) {
        // Left for the next redraw, whose crossing circles take it while the image stays
        // virtual (see DrawSmallAngleBunch).
        zoom.DrawWidth = 4;
        PrintClearOf(zoom, keepClearOf, s.imageX - 0.995 * w, s.imageY + 0.5 * w,
                     forms::Translate("Tomes", "IMAGE OF PRINCIPAL RAYS  IMAGINARY"));
        return;
    }
    {
        const forms::PenInUse large = zoom.UsePen({.width = 4});
        zoom.Spot(s.imageX, s.imageY, RGB(255, 255, 0));
    }
    PrintClearOf(zoom, keepClearOf, s.imageX - 0.995 * w, s.imageY + 0.5 * w,
                 forms::Translate("Tomes", "YELLOW POINT: IMAGE OF PRINCIPAL RAYS"));
}

double BunchAngle(int deltagonia) { return std::numbers::pi / (4 * deltagonia); }

std::vector<geometry::PlanePoint> DrawSmallAngleBunch(forms::Canvas& mirror, forms::Canvas& zoom,
                                                      const Scene& s, const ZoomSquare& square,
                                                      double psi, double delta) {
    // The zoom window keeps its pen from one redraw to the next, and the crossing circles are
    // drawn with it: thin after the rays of a real image or of one at infinity, 4 wide after
    // the words of a virtual image (DrawZoomedImage).
    if (!s.imageIsVirtual)
        zoom.DrawWidth = 1;
    const BunchCanvases on{mirror, zoom, square, s.imageIsVirtual};
    std::vector<ReflectedRay> rays;
    for (int k = -2; k <= 2; ++k)
        rays.push_back(TraceBunchRay(on, s.ax, s.ay, 0, 0, s.radius, psi, k * delta / 2));

    const double circleRadius = static_cast<float>(zoom.ScaleWidth() / 100);
    std::vector<geometry::PlanePoint> crossings;
    for (std::size_t j = 0; j < rays.size(); ++j)
        for (std::size_t i = j + 1; i < rays.size(); ++i) {
            const auto crossing = geometry::Crossing(rays[j], rays[i]);
            if (!crossing)
                continue;
            zoom.Circle(crossing->x, crossing->y, circleRadius);
            const forms::PenInUse large = mirror.UsePen({.width = 3});
            mirror.Spot(crossing->x, crossing->y, RGB(0, 255, 0));
            crossings.push_back(*crossing);
        }
    return crossings;
}

ReflectedRay TraceBunchRay(const BunchCanvases& on, double ax, double ay, double cx, double cy,
                           double r, double psi, double phi) {
    const ReflectedRay ray = geometry::ReflectOnMirror({ax, ay}, {cx, cy}, r, psi + phi);

    const forms::Color cyan = RGB(0, 255, 255);
    const forms::Color blue = RGB(0, 0, 255);
    on.mirror.PSet(ray.x, ray.y, cyan);
    on.mirror.Line(ax, ay, ray.x, ray.y, cyan, {.style = forms::DashDot});
    on.mirror.Line(ray.x + 25 * ray.dx, ray.y + 25 * ray.dy, ray.x, ray.y, blue, forms::Pen{});

    if (!on.imageIsVirtual)
        for (const geometry::PlaneSegment& line : geometry::LineAcrossSquare(ray, on.square))
            on.zoom.Line(line.from.x, line.from.y, line.to.x, line.to.y, blue, forms::Pen{});
    return ray;
}
