#pragma once

#include "geometry/paraxial_bunch.h"

namespace forms {
class Canvas;
}

// With the small-angle bunch switched on: places, shows and clears the zoom window around the
// image point of the school theory, draws the bunch for the optical axis whose pole lies in the
// direction psi (radians) and marks the image point, or says that it is imaginary. An image at
// infinity gets neither, and the window then shows the focal region.
void DrawZoomWindow(double psi, bool imageIsFinite);

// Five rays from A that meet the mirror near the pole, on the mirror screen and in the zoom
// window, with the crossings of their reflected lines.
void DrawSmallAngleBunch(double psi);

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
