#pragma once

#include "geometry/scene.h"

#include <vector>

namespace geometry {

enum class Arc { First, Second };

// The polar angle of one point P of the mirror, in whole degrees, and the arc it is taken on.
struct SamplePoint {
    int degrees;
    Arc arc;
};

// The points of the two curves in the order they are drawn and stored: the first arc from the
// initial angle down to 0, then the second arc from initialAngle - 180 down to -180.
std::vector<SamplePoint> SamplePoints(int initialAngle);

// Whether the mirror's point at that polar angle is one of the samples, on either arc.
bool IsSampled(int degrees, int initialAngle);

// Both curve values at one point, in degrees: red is the signed angle from the line PA to the
// radius at P, green the signed angle from the radius to the line PB.
struct CurveValues {
    double red;
    double green;
};

// When P falls on A or on B the line through them has no direction; the values are then the
// limit along the mirror from inside the arc, so that the curve stays finite and continuous.
CurveValues CurveValuesAt(const Scene& scene, SamplePoint point);

} // namespace geometry
