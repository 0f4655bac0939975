#pragma once

// The concave-mirror screen as the redraw benchmark and the memory check drive it.
#include "app/introduction/eisagogiki.h"
#include "curves/simianaklasis.h"
#include "mirror/anaklasis.h"

#include "app/forms/controls.h"

#include <QPushButton>

namespace bench {

// The mirror screen as "How many points" and then "Total number of point" leave it, with the
// school theory and its zoom window switched on or off.
inline Anaklasis& OpenMirrorScreen(bool schoolTheory) {
    if (!anaklasis().isVisible()) {
        eisagogiki().Command1->click();
        simianaklasis().Command2->click();
    }
    Anaklasis& screen = anaklasis();
    screen.Check1->SetValue(schoolTheory ? 1 : 0);
    screen.Check2->SetValue(schoolTheory ? 1 : 0);
    return screen;
}

} // namespace bench
