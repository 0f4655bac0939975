#pragma once

#include "geometry/scene.h"

namespace geometry {

// Scene::FindReflectionPoints stores the points P of the two mirror arcs at which a ray from A
// is reflected through B: numbered from 1, by increasing polar angle from -180 degrees, so the
// points of the second-cut arc come first. Entries above pointCount keep older values.

} // namespace geometry
