#pragma once

#include "curves/simianaklasis.h"
#include "forms/controls.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"

// The screens are shared by every test of a run: each test starts from the curves screen as
// "How many points" opens it, with the mirror screen's controls at their designed values.
inline void OpenCurvesWithStartValues() {
    Anaklasis& mirror = anaklasis();
    mirror.Check2->SetValue(0);
    mirror.Check1->SetValue(0);
    mirror.protosimio->SetValue(70);
    mirror.DEYTEROSIMIO->SetValue(50);
    mirror.Allagigonias->SetValue(135);
    mirror.goniaaxona1->SetValue(120);
    mirror.deltagonia->SetValue(10);
    eisagogiki().Command1->Click();
}

// Places the points and opens the mirror screen as "Total number of point" does.
inline void OpenMirror(int protosimio, int deyterosimio, int allagigonias) {
    OpenCurvesWithStartValues();
    Anaklasis& mirror = anaklasis();
    mirror.protosimio->SetValue(protosimio);
    mirror.DEYTEROSIMIO->SetValue(deyterosimio);
    mirror.Allagigonias->SetValue(allagigonias);
    simianaklasis().Command2->Click();
}
