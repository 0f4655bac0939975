#pragma once

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/line_control.h"

// The small drawing window of the mirror beside the curves and the concave-mirror screens.
class Parastasi : public forms::Form {
    FORMS_TR_FUNCTIONS(Parastasi)

  public:
    Parastasi();
    forms::Text PictureCaption() const override;

    forms::LineControl& Line1; // from B to the point under examination
    forms::LineControl& Line2; // from A to that point
    forms::LineControl& Line3; // the radius to that point

    // Between traces the lines stand for no point, so none of them may stay on view.
    void HideTracingLines();

    // Shown at the top of the display right of the curves screen or the mirror screen, as a
    // square a third of the display high, and only while that screen is shown.
    void ShowBeside(forms::Form& screen);
    // The mirror of radius r fills the window but a tenth of r all round. What is drawn in this
    // scale is not kept: the window is redrawn by whatever moves in it.
    void ScaleToMirror(double r);
};

Parastasi& parastasi();
