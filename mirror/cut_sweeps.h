#pragma once

#include "forms/animation.h"

namespace forms {
class Canvas;
class FrameClock;
} // namespace forms
namespace geometry {
struct Scene;
}

// The two sweeps of the animated solution on the concave-mirror screen. Each steps a point P
// one degree at a time along its arc, shows for every position the ray from A, the radius and
// the reflected line down to the point E where it meets the axis, pauses, and where E passes B
// closes in on the reflection point and records it.

// The first cut, from the direction of A down to the axis; it starts the point lists afresh.
forms::Animation AnimateFirstCut(forms::Canvas& screen, geometry::Scene& s,
                                 forms::FrameClock& clock);

// The second cut, over the opposite arc down to -180 degrees; its points follow those of the
// first cut and its last one is then moved to number 1. The final picture that follows is
// kept on the screen.
forms::Animation AnimateSecondCut(forms::Canvas& screen, geometry::Scene& s,
                                  forms::FrameClock& clock);
