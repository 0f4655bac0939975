#include "mirror/small_angle_bunch.h"

#include "app/forms/controls.h"
#include "app/forms/format.h"
#include "app/forms/screen_metrics.h"
#include "geometry/scene.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

using forms::RGB;
using geometry::ReflectedRay;
using geometry::Scene;
using geometry::ZoomSquare;

namespace {

// Around the image point or, with the image at infinity, around the focus, where the bunch's
// reflected rays come closest: never around a point left from an earlier setting.
ZoomSquare CurrentZoomSquare(const Scene& s) {
    const double x = s.imageAtInfinity ? s.focusX : s.imageX;
    const double y = s.imageAtInfinity ? s.focusY : s.imageY;
    return {x + s.zoomCenterX, y + s.zoomCenterY, s.radius / s.zoomDivisor};
}

void ScaleZoomWindow(Tomes& zoom, const ZoomSquare& square) {
    zoom.Scale(square.Left(), square.Top(), square.Right(), square.Bottom());
}

// Square at the top of the display, right of the mirror screen, filling the rest of its width;
// on a display wider than 16:9 that square would run off the bottom, so it is no taller than
// the display.
void PlaceZoomWindow(Tomes& zoom) {
    const double mirrorWidth = anaklasis().Width();
    const double side = std::min(forms::Screen::Width() - mirrorWidth, forms::Screen::Height());
    zoom.SetLeft(mirrorWidth);
    zoom.SetWidth(side);
    zoom.SetHeight(side);
    zoom.SetTop(0);
}

void ReadZoomBars(Scene& s, const Tomes& zoom) {
    const float factor = static_cast<float>(zoom.zoumerno->Value() / 100.0);
    s.zoomFactor = factor;
    s.zoomCenterX = zoom.xcenter->Value() * static_cast<double>(s.radius) / 100;
    s.zoomCenterY = zoom.ycenter->Value() * static_cast<double>(s.radius) / 100;
    s.zoomDivisor = 10 * factor;
}

// The bar's place and height are given in the window's new user units: it keeps to the bottom
// edge of the square whatever the magnification, and its caption stays beside it.
void MoveCentreBar(Tomes& zoom, const ZoomSquare& square, double r, double divisor) {
    const double height = square.halfWidth / 7;
    const double pixelHeight = std::abs(zoom.ToPixel(0, height).y() - zoom.ToPixel(0, 0).y());
    zoom.xcenter->resize(zoom.xcenter->width(), qRound(pixelHeight));
    zoom.PlaceAt(*zoom.xcenter, square.Left(), square.Bottom() + (2 * r / divisor) / 10);
    zoom.Label1->move(zoom.xcenter->geometry().right() + 1, zoom.xcenter->y());
}

// The square moves with the image as well as with the centre bars.
void ShowCentreCaptions(Tomes& zoom, const ZoomSquare& square) {
    zoom.Label1->setText(Tomes::tr("center x =") + forms::Format(square.centreX, "0.00"));
    zoom.Label2->setText(Tomes::tr("center y =") + forms::Format(square.centreY, "0.00"));
}

// On a small display the window is small and the text's designed place falls on the centre bar
// and its caption at the left edge; it then starts right of them.
void PrintClearOfTheCentreControls(Tomes& zoom, double x, double y, const QString& text) {
    constexpr int kGap = 4; // pixels
    for (const QWidget* control :
         std::initializer_list<const QWidget*>{zoom.ycenter, zoom.Label2}) {
        const QRect place = control->geometry();
        if (zoom.TextBox(x, y, text).intersects(place))
            x = zoom.ToUser(QPointF(place.right() + kGap, 0)).x;
    }
    zoom.PrintAt(x, y, text);
}

} // namespace

void DrawZoomWindow(double psi, bool imageIsFinite) {
    Scene& s = geometry::TheScene();
    Tomes& zoom = tomes();
    zoom.AutoRedraw = true;
    zoom.Accompany(anaklasis());
    PlaceZoomWindow(zoom);
    zoom.SetVisible(true);
    zoom.Show();
    zoom.Cls();
    ReadZoomBars(s, zoom);
    const ZoomSquare square = CurrentZoomSquare(s);
    ScaleZoomWindow(zoom, square);
    MoveCentreBar(zoom, square, s.radius, s.zoomDivisor);
    ShowCentreCaptions(zoom, square);
    DrawSmallAngleBunch(psi);
    if (!imageIsFinite)
        return;

    zoom.DrawWidth = 4;
    const double w = square.halfWidth;
    if (s.imageIsVirtual) {
        PrintClearOfTheCentreControls(zoom, s.imageX - 0.995 * w, s.imageY + 0.5 * w,
                                      Tomes::tr("IMAGE OF PRINCIPAL RAYS  IMAGINARY"));
        return;
    }
    zoom.Spot(s.imageX, s.imageY, RGB(255, 255, 0));
    zoom.DrawWidth = 1;
    zoom.SetVisible(true);
    PrintClearOfTheCentreControls(zoom, s.imageX - 0.995 * w, s.imageY + 0.5 * w,
                                  Tomes::tr("YELLOW POINT: IMAGE OF PRINCIPAL RAYS"));
}

void DrawSmallAngleBunch(double psi) {
    const Scene& s = geometry::TheScene();
    Anaklasis& mirror = anaklasis();
    Tomes& zoom = tomes();
    const double delta = std::numbers::pi / (4 * mirror.deltagonia->Value());
    mirror.Label5->setText(Anaklasis::tr("angle= ") +
                           forms::Format(delta * 180 / std::numbers::pi, "0.00"));

    const BunchCanvases on{mirror, zoom, CurrentZoomSquare(s), s.imageIsVirtual};
    std::vector<ReflectedRay> rays;
    for (int k = -2; k <= 2; ++k)
        rays.push_back(TraceBunchRay(on, s.ax, s.ay, 0, 0, s.radius, psi, k * delta / 2));

    const double circleRadius = static_cast<float>(zoom.ScaleWidth() / 100);
    for (std::size_t j = 0; j < rays.size(); ++j)
        for (std::size_t i = j + 1; i < rays.size(); ++i) {
            const auto crossing = geometry::Crossing(rays[j], rays[i]);
            if (!crossing)
                continue;
            zoom.Circle(crossing->x, crossing->y, circleRadius);
            mirror.DrawWidth = 3;
            mirror.Spot(crossing->x, crossing->y, RGB(0, 255, 0));
            mirror.DrawWidth = 1;
        }
}

ReflectedRay TraceBunchRay(const BunchCanvases& on, double ax, double ay, double cx, double cy,
                           double r, double psi, double phi) {
    const ReflectedRay ray = geometry::ReflectOnMirror({ax, ay}, {cx, cy}, r, psi + phi);

    const QColor cyan = RGB(0, 255, 255);
    const QColor blue = RGB(0, 0, 255);
    on.mirror.PSet(ray.x, ray.y, cyan);
    on.mirror.DrawStyle = forms::DashDot;
    on.mirror.Line(ax, ay, ray.x, ray.y, cyan);
    on.mirror.DrawStyle = forms::Solid;
    on.mirror.Line(ray.x + 25 * ray.dx, ray.y + 25 * ray.dy, ray.x, ray.y, blue);

    if (!on.imageIsVirtual) {
        on.zoom.DrawWidth = 1;
        for (const geometry::PlaneSegment& line : geometry::LineAcrossSquare(ray, on.square))
            on.zoom.Line(line.from.x, line.from.y, line.to.x, line.to.y, blue);
    }
    return ray;
}
