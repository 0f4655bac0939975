#pragma once

#include "app/forms/controls.h"
#include "app/forms/form.h"

// The small drawing window of the mirror beside the curves and the concave-mirror screens.
class Parastasi : public forms::Form {
    Q_OBJECT

  public:
    Parastasi();

    forms::LineControl& Line1; // from B to the point under examination
    forms::LineControl& Line2; // from A to that point
    forms::LineControl& Line3; // the radius to that point

    // Between traces the lines stand for no point, so none of them may stay on view.
    void HideTracingLines();
};

Parastasi& parastasi();
