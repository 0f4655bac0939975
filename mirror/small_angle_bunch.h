#pragma once

#include "geometry/paraxial_bunch.h"

using geometry::ReflectedRay;

// With the small-angle bunch switched on: places, shows and clears the zoom window around the
// image point of the school theory, draws the bunch for the optical axis whose pole lies in the
// direction psi (radians) and marks the image point, or says that it is imaginary. An image at
// infinity gets neither.
void DrawZoomWindow(double psi, bool imageIsFinite);

// Five rays from A that meet the mirror near the pole, on the mirror screen and in the zoom
// window, with the crossings of their reflected lines.
void DrawSmallAngleBunch(double psi);

// The ray from A that meets the mirror (centre c, radius r) at the polar angle psi + phi, drawn
// with its reflection on the mirror screen and, across the zoom window, its reflected line.
ReflectedRay TraceBunchRay(double ax, double ay, double cx, double cy, double r, double psi,
                           double phi);
