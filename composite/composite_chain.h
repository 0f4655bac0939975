#pragma once

#include "forms/canvas.h"
#include "geometry/composite_mirror.h"

// What the composite mirror's screen asks for, read from its controls.
struct CompositeValues {
    int initialAngle = 0;
    int mirrorAngle = 0;
    bool mirrorsToTheLeft = false;
    int maximumMirrors = 0; // the first mirror included
    // Where the heading of the mirror check boxes goes, in user units.
    forms::Point2 besideMirrorBoxes;
};

struct CompositeBuild {
    geometry::CompositeMirror chain;
    // The reflected ray of the first mirror's upper end runs off towards infinity: only the
    // sphere, the first mirror and its texts are drawn, and the screen has to ask for a smaller
    // INITIAL ANGLE.
    bool eRunsOff = false;
};

// Builds the chain of mirrors and draws it over whatever the canvas shows, in the user scale
// the screen has set. The rays and parabolas are drawn afterwards by DrawRaysAndParabolas.
CompositeBuild BuildCompositeMirror(forms::Canvas& canvas, const CompositeValues& values);
