#pragma once

#include "geometry/scene.h"

#include <optional>
#include <vector>

namespace geometry {

// An arc of the mirror swept clockwise, from the polar angle `from` down to `to` (radians).
struct SweptArc {
    double from;
    double to;
};

// The first cut runs from the direction of A down to B's side of the axis, the second cut over
// the opposite arc, from the direction away from A down to -pi.
SweptArc FirstCutArc(const Scene& scene);
SweptArc SecondCutArc(const Scene& scene);

// Where the ray from A, reflected at the mirror point P(t), runs through the x axis: the
// x of the line through P along the reflected direction. Nothing when that line is parallel to
// the axis or when P is A itself and there is no ray.
std::optional<double> ReflectedInterceptAt(const Scene& scene, double t);

// The polar angles of the reflection points strictly inside the arc, in the order the sweep
// meets them (decreasing). They are the points FindReflectionPoints finds; the scene is not
// changed.
std::vector<double> ReflectionAnglesOn(const Scene& scene, SweptArc arc);

} // namespace geometry
