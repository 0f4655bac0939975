#pragma once

#include "geometry/composite_mirror.h"
#include "geometry/plane_point.h"

// Where a point dragged with the mouse asks the scroll bars to go. A drag moves the points only
// through the scroll bars that place them, so every value here is a whole bar value in range.
namespace geometry {

// The whole values a scroll bar can take.
struct BarRange {
    int min, max;
};

// The value of the range nearest to value.
int NearestBarValue(double value, BarRange range);

// For a bar of whole degrees: the value nearest to the direction given in degrees. A direction
// outside the range goes to whichever end lies nearer round the circle.
int NearestAngleBarValue(double degrees, BarRange range);

// For a bar of whole degrees that a dragged point turns: as NearestAngleBarValue, except that a
// point that has reached an end stays there while the mouse is outside the range, so that it
// does not jump across to the other end when the mouse passes the middle of the gap.
int DraggedAngleBarValue(double degrees, BarRange range, int current);

// Polar angle of p seen from the origin, in degrees, -180 to 180.
double PolarDegrees(PlanePoint p);

// The concave mirror of the given radius around the origin: A is placed by its distance in
// hundredths of the radius and its direction in degrees, B by its distance along the positive x
// axis in hundredths of the radius. `now` is where A's bars stand before the move.
struct PlaceOfA {
    int distance;
    int direction;
};
PlaceOfA BarValuesForA(PlanePoint at, double radius, BarRange distance, BarRange direction,
                       PlaceOfA now);
int BarValueForB(PlanePoint at, double radius, BarRange distance);

// The first mirror of the composite mirror by the angle each end follows: one end lies at the
// INITIAL ANGLE, the other at the INITIAL ANGLE plus the mirror angle. Which of them is A0 and
// which A1 depends on the side the chain grows on.
struct FirstMirrorEnds {
    PlanePoint atInitialAngle;
    PlanePoint atSumOfAngles;
};
FirstMirrorEnds EndsOfFirstMirror(const CompositeMirror& chain);

// Dragging the end at the INITIAL ANGLE turns the whole first mirror; dragging the other end
// opens or closes the mirror angle. `current` is the bar's value before the move.
int InitialAngleFor(PlanePoint at, BarRange initialAngle, int current);
int MirrorAngleFor(PlanePoint at, int initialAngle, BarRange mirrorAngle, int current);

} // namespace geometry
