#pragma once

#include "forms/pixels.h"
#include "geometry/paraxial_bunch.h"
#include "geometry/scene.h"

#include "forms/pixels.h"

#include <vector>

namespace forms {
class Canvas;
}

// The zoom window's three scroll bars: the magnification in percent and the centre's shift in
// percent of the radius.
struct ZoomBars {
    int zoumerno, xcenter, ycenter;
};

// Stores the zoom the bars set in the scene.
void SetZoom(geometry::Scene& s, const ZoomBars& bars);

// Around the image point or, with the image at infinity, around the focus, where the bunch's
// reflected rays come closest: never around a point left from an earlier setting.
geometry::ZoomSquare CurrentZoomSquare(const geometry::Scene& s);

// The angle (radians) between neighbouring rays of the bunch for the bunch bar's value.
double BunchAngle(int deltagonia);

// Five rays from A, delta apart, that meet the mirror near the pole of the optical axis whose
// pole lies in the direction psi (radians), on the mirror screen and across the zoom window's
// square, with the crossings of their reflected lines, which it gives back.
std::vector<geometry::PlanePoint> DrawSmallAngleBunch(forms::Canvas& mirror, forms::Canvas& zoom,
                                                      const geometry::Scene& s,
                                                      const geometry::ZoomSquare& square,
                                                      double psi, double delta);

// In the zoom window, the finite image point, or the words that it is imaginary, printed clear
// of the window's controls at the pixel places given.
void DrawZoomedImage(forms::Canvas& zoom, const geometry::Scene& s,
                     const geometry::ZoomSquare& square,
                     const std::vector<forms::PixelBox>& keepClearOf);

// Where a ray of the bunch is drawn: on the mirror screen, and across the zoom window's square
// around the image point, unless that image is imaginary.
struct BunchCanvases {
    forms::Canvas& mirror;
    forms::Canvas& zoom;
    geometry::ZoomSquare square;
    bool imageIsVirtual;
};

// The ray from A that meets the mirror (centre c, radius r) at the polar angle psi + phi, drawn
// with its reflection on the mirror screen and, across the zoom window, its reflected line.
geometry::ReflectedRay TraceBunchRay(const BunchCanvases& on, double ax, double ay, double cx,
                                     double cy, double r, double psi, double phi);
