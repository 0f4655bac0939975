#include "mirror/school_theory.h"

void DrawSchoolTheory(double) {}
