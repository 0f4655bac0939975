#pragma once

#include "forms/animation.h"

// Sweeps both mirror arcs on the concave-mirror screen while the user watches and records the
// reflection points it meets, then draws them with their rays, list and labels.
forms::Animation AnimateSolution();
