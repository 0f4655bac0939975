#include "mirror/animation.h"

void AnimateSolution() {}
