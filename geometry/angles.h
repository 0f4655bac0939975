#pragma once

#include <numbers>

namespace geometry {

// Degrees to radians. Scene::Radians multiplies first, and so rounds some angles otherwise.
inline double Radians(double degrees) { return std::numbers::pi * degrees / 180; }

// Cosine of the angle at the middle point (x2, y2) between the directions to (x1, y1) and to
// (x3, y3). A middle point on one of the other two has no angle; it counts as angle 0.
double CosAngleAtPoint(double x1, double y1, double x2, double y2, double x3, double y3);

// Tangent of the angle whose cosine is c. A right angle gives +infinity, so that atan of the
// result is exactly pi/2; cosines pushed outside -1 .. 1 by rounding count as -1 or 1.
double TanFromCos(double c);

// a*d - b*c: the cross product of the plane vectors (a, b) and (c, d).
double CrossProduct(double a, double b, double c, double d);

} // namespace geometry
