#pragma once

#include <array>
#include <numbers>

namespace geometry {

inline constexpr int kCurveSamples = 401;
// A circle has at most four reflection points, so this bound only guards the list.
inline constexpr int kMaxReflectionPoints = 20;

// A point P on the mirror at which a ray from A is reflected through B.
struct ReflectionPoint {
    double x = 0;
    double y = 0;
    double angle = 0;            // polar angle of P
    double doubleReflection = 0; // twice the angle of reflection, that is angle APB
};

// The concave-mirror problem: a mirror circle of radius R around the origin O, a point A placed
// by the initial angle, a point B on the positive x axis, and everything the screens compute
// from them. Coordinates are in tenths of the radius, angles in radians unless named degrees.
// Every value starts at 0 and keeps whatever it was last given.
struct Scene {
    int radius = 0;

    double ax = 0;
    double ay = 0;
    double bx = 0;
    int by = 0;
    int initialAngle = 0; // degrees
    double theta = 0;

    std::array<double, kCurveSamples> curveA{};  // degrees
    std::array<double, kCurveSamples> curveB{};  // degrees
    std::array<int, kCurveSamples> curveTheta{}; // degrees
    int curveLast = 0;

    // Reflection points are numbered from 1. Entry 0 is never written and stays at O, where
    // the angle diagram puts P when there is no point.
    int pointCount = 0;
    std::array<ReflectionPoint, kMaxReflectionPoints + 1> point{};

    double zoomFactor = 0;
    double zoomCenterX = 0;
    double zoomCenterY = 0;
    double zoomDivisor = 0;
    double focusX = 0;
    double focusY = 0;
    double imageX = 0;
    double imageY = 0;
    bool imageIsVirtual = false;
    // A in the focal plane: no image point, and imageX, imageY mean nothing.
    bool imageAtInfinity = false;

    // Scroll-bar values: A at protosimio/100 of the radius in the direction allagigonias
    // (degrees), B at deyterosimio/100 of the radius on the positive x axis.
    void PlaceAandB(int protosimio, int deyterosimio, int allagigonias);
    // Multiplied before dividing, unlike geometry::Radians: the last bit of every angle of the
    // concave-mirror pictures depends on that order.
    double Radians(double degrees) const { return degrees * std::numbers::pi / 180; }

    // The units the concave-mirror screens draw in: a radius of 10.
    void SetUnits();

    // Angles at the mirror point P(t) = (R cos t, R sin t); see angles.cpp.
    double FollowingAngleAt(double t) const;
    double DoubleReflectionAt(double t) const;

    // Numbers P(t) as the next reflection point, with its angles, unless the list is full.
    void AddReflectionPoint(double t);
    // See reflection_search.cpp.
    void FindReflectionPoints();
};

// The one scene that all screens share.
Scene& TheScene();

} // namespace geometry
