#include "curves/angle_curves.h"

#include "curves/axes.h"
#include "curves/etiketa.h"
#include "forms/canvas.h"
#include "geometry/angle_samples.h"
#include "geometry/scene.h"

using forms::RGB;
using geometry::Scene;

void SampleAngleCurves(Scene& scene) {
    int n = 0;
    for (const geometry::SamplePoint point : geometry::SamplePoints(scene.initialAngle)) {
        scene.theta = scene.Radians(point.degrees);
        const geometry::CurveValues values = geometry::CurveValuesAt(scene, point);
        scene.curveA[n] = values.red;
        scene.curveB[n] = values.green;
        scene.curveTheta[n] = point.degrees;
        ++n;
    }
    scene.curveLast = n - 1;
}

void DrawAngleCurves(forms::Canvas& curves, const Scene& scene, const forms::PixelBox& keepClear) {
    const forms::PenInUse thin = curves.UsePen({});
    curves.Line(-360, 0, 360, 0);
    curves.Line(0, -360, 0, 360);
    DrawAxes(curves, 200, -200, 200, -200, "0", "0", keepClear);
    const forms::PenInUse dots = curves.UsePen({.width = 2});
    for (int n = 0; n <= scene.curveLast; ++n) {
        curves.PSet(scene.curveTheta[n], scene.curveA[n], RGB(255, 0, 0));
        curves.PSet(scene.curveTheta[n], scene.curveB[n], RGB(0, 255, 0));
    }
    curves.FontBold = false;
}

void DrawAngleCurvesLegend(forms::Canvas& legend) {
    const forms::Pen sample{.width = 2};
    legend.FontSize = 8;
    legend.Line(-190, 155, -180, 155, RGB(255, 0, 0), sample);
    legend.PrintAt(-180, 160, Etiketa::tr("The angle of a radius of a point on the circle"));
    legend.PrintAt(-180, 150, Etiketa::tr("with the line from this point to point A"));
    legend.Line(-190, 128, -180, 128, RGB(0, 255, 0), sample);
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
