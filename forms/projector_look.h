#pragma once

#include "forms/colors.h"

#include <functional>

namespace forms {

// Pictures are drawn either as designed or in the projector look: on a projector in a lit room
// thin lines, small points, small text and light colours on white all but vanish. The look is
// the same for every screen and lasts until the program ends.
bool ProjectorLook();
// Switches the look and tells everyone who shows it, in the order they asked.
void SetProjectorLook(bool on);
void WhenLookChanges(std::function<void()> follow);

// The smallest a point of the problem (A, B, P, an image, a focus) is drawn in the projector look,
// in pixels across.
constexpr int kProjectorPointPixels = 8;
// What a projector needs between a drawing and its background.
constexpr double kProjectorContrast = 3.0;

// The WCAG contrast ratio of two colours, from 1 (the same) to 21 (black on white).
double ContrastRatio(Color a, Color b);

// A colour as the current look draws it on the given background: in the projector look a colour
// too light for its background becomes a darker shade of the same hue.
Color ColorInLook(Color designed, Color background);
int LineWidthInLook(int designed);
// Points of the problem grow with the lines but are never smaller than kProjectorPointPixels.
int PointWidthInLook(int designed);
// How much larger texts are drawn at most; a picture whose texts would then cover each other,
// its controls or its edges draws them only as large as they stay clear.
double TextGrowthInLook();
constexpr double kProjectorTextGrowth = 1.5;

} // namespace forms
