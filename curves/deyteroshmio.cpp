#include "curves/deyteroshmio.h"

void ShowAngleCurves() {}
