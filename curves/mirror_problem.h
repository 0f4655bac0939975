#pragma once

#include "forms/text.h"

namespace forms {
class Form;
}

// What the screens of the concave-mirror problem share beyond the scene: the caption their
// pictures carry and the explanations behind F1.
namespace curves {

// For example "A = 70 % of R at 135°, B = 50 % of R: 2 reflection points".
forms::Text MirrorCaption(int aPercent, int angleDegrees, int bPercent, int pointCount);
// The same, read back from the shared scene, for screens without the mirror's scroll bars.
forms::Text SceneCaption();

// F1 on the screen then opens the explanations of the concave mirror.
void ExplainWithMirrorExplanations(forms::Form& screen);

} // namespace curves
