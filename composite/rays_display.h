#pragma once

#include "geometry/composite_mirror.h"

class Prosegisisferas;

namespace composite {

// What the chain does with light: the limiting rays of every mirror, the traced rays of every
// checked mirror, the three comparison parabolas when asked for, and the incident and reflected
// rays at the ends of the added mirrors.
void DrawRaysAndParabolas(Prosegisisferas& s, const geometry::CompositeMirror& chain);

} // namespace composite
