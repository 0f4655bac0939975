#pragma once

// Callers show the composite mirror's screen after building it.
#include "composite/prosegisisferas.h"
#include "geometry/composite_mirror.h"

// Scroll-bar values of the composite mirror screen in whole degrees: the INITIAL ANGLE and the
// angle of the first mirror; and the largest number of mirrors asked for, which the build
// lowers by one to the index of the last mirror it may add.
inline int radiusAngle = 0;
inline int mirrorAngle = 0;
inline int maxMirrors = 0;

// The chain of mirrors of the last build.
geometry::CompositeMirror& TheCompositeMirror();

// Reads the controls of the composite mirror screen, builds the chain of mirrors and draws it
// with its rays and parabolas over whatever the screen shows.
void BuildCompositeMirror();
