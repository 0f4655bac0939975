#include "curves/deyteroshmio.h"

#include "app/forms/screen_metrics.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "curves/tikmarkia.h"
#include "geometry/angle_samples.h"
#include "geometry/scene.h"

#include <cmath>

using forms::RGB;
using forms::Screen::Height;
using forms::Screen::Width;
using geometry::Scene;

namespace {

void LayOutCurvesWindow(Simianaklasis& curves) {
    curves.SetTop(0);
    curves.SetLeft(0);
    curves.AutoRedraw = true;
    curves.setEnabled(true);
    curves.SetWidth(Width() / 1.8);
    curves.SetHeight(Height() / 1.2);
    curves.Scale(-200, 180, 200, -180);
    curves.Line(-360, 0, 360, 0);
    curves.Line(0, -360, 0, 360);
    curves.Show();
}

void ShowMirrorWindow(Parastasi& diagram, Simianaklasis& curves, int r) {
    diagram.ShowBeside(curves);
    diagram.ScaleToMirror(r);
    // The window comes back from the mirror screen's angle diagram or from a finished trace.
    diagram.Cls();
    diagram.HideTracingLines();
    diagram.Circle(0, 0, r);
}

void LayOutLegendWindow(Etiketa& legend, Simianaklasis& curves, const Parastasi& diagram) {
    legend.Accompany(curves);
    legend.SetLeft(curves.Width());
    legend.SetWidth(Width() - curves.Width());
    legend.SetHeight(Height() - diagram.Height());
    legend.Scale(-200, 180, 0, -20);
    legend.SetTop(diagram.Height() + curves.Top());
    legend.Show();
    legend.AutoRedraw = true;
}

void SampleCurves(Simianaklasis& curves, Scene& scene) {
    int n = 0;
    for (const geometry::SamplePoint point : geometry::SamplePoints(scene.initialAngle)) {
        scene.theta = scene.Radians(point.degrees);
        const geometry::CurveValues values = geometry::CurveValuesAt(scene, point);
        curves.DrawWidth = 2;
        curves.PSet(point.degrees, values.red, RGB(255, 0, 0));
        curves.PSet(point.degrees, values.green, RGB(0, 255, 0));
        curves.DrawWidth = 1;
        scene.curveA[n] = values.red;
        scene.curveB[n] = values.green;
        scene.curveTheta[n] = point.degrees;
        ++n;
    }
    scene.curveLast = n - 1;
}

void PrintLegend(Etiketa& legend) {
    legend.DrawWidth = 2;
    legend.FontSize = 8;
    legend.Line(-190, 155, -180, 155, RGB(255, 0, 0));
    legend.PrintAt(-180, 160, Etiketa::tr("The angle of a radius of a point on the circle"));
    legend.PrintAt(-180, 150, Etiketa::tr("with the line from this point to point A"));
    legend.Line(-190, 128, -180, 128, RGB(0, 255, 0));
    legend.PrintAt(-180, 130, Etiketa::tr("The angle of a radius of a point on the circle"));
    legend.PrintAt(-180, 122, Etiketa::tr("with the line from this point to point B"));
    legend.FontBold = true;
    legend.PrintAt(-180, 100, Etiketa::tr(" the points at which the red and green curves"));
    legend.PrintAt(-180, 88, Etiketa::tr(" cut, give the points at which"));
    legend.PrintAt(-180, 76, Etiketa::tr(" the reflected ray passes through "));
    legend.PrintAt(-180, 64, Etiketa::tr("point B"));
    legend.CurrentX = -180;
    legend.CurrentY = 52;
    legend.FontBold = false;
    legend.PrintAt(-200, 20, Etiketa::tr("TO CHANGE THE CURVES click on 'total number of point'"));
}

// Line controls the curve tracing moves later; until then they rest at the point at 80 degrees,
// shown only where that point is one of the samples, on the first arc.
void SetTracingLines(Parastasi& diagram, const Scene& scene, double left) {
    constexpr int kRestingDegrees = 80;
    diagram.SetTop(0);
    diagram.SetLeft(left);
    const double r = scene.radius;
    const double qx = r * std::cos(scene.Radians(kRestingDegrees));
    const double qy = r * std::sin(scene.Radians(kRestingDegrees));
    diagram.Line3.SetEnds(0, 0, qx, qy);
    diagram.Line2.SetEnds(scene.ax, scene.ay, qx, qy);
    diagram.Line1.SetEnds(scene.bx, scene.by, qx, qy);
    const bool sampled = geometry::IsSampled(kRestingDegrees, scene.initialAngle);
    for (forms::LineControl* line : {&diagram.Line1, &diagram.Line2, &diagram.Line3})
        line->SetVisible(sampled);
    diagram.Circle(0, 0, r);
    diagram.Circle(0, 0, r);
}

} // namespace

void ShowAngleCurves() {
    Scene& scene = geometry::TheScene();
    Simianaklasis& curves = simianaklasis();
    LayOutCurvesWindow(curves);
    Parastasi& diagram = parastasi();
    ShowMirrorWindow(diagram, curves, scene.radius);
    Etiketa& legend = etiketa();
    LayOutLegendWindow(legend, curves, diagram);
    DrawAxes(curves, 200, -200, 200, -200, "0", "0", curves.ButtonRow());
    SampleCurves(curves, scene);
    PrintLegend(legend);
    curves.FontBold = false;
    curves.DrawWidth = 1;
    SetTracingLines(diagram, scene, curves.Width());
}
