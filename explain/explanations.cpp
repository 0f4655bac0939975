#include "explain/explanations.h"

void ShowConcaveMirrorExplanations() {}
void ShowCompositeMirrorExplanations() {}
