#include "composite/verantes_sfera.h"

void BuildCompositeMirror() {}
