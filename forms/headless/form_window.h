#pragma once

#include "forms/form.h"

#include <memory>
#include <vector>

namespace forms {

// What a form is without a window system: its caption, place, size and visibility, and the
// controls it owns.
class FormWindow {
  public:
    FormWindow(Form& form, Frame frame) : form(form), frame(frame) {}

    template <class Control> Control* Own(std::unique_ptr<Control> control) {
        Control* owned = control.get();
        controls.push_back(std::move(control));
        return owned;
    }

    Form& form;
    const Frame frame;
    double left = 0, top = 0;
    PixelSize client{1, 1};
    bool visible = false;
    // The screen a companion goes with, and whether it was hidden by that screen going.
    Form* accompanied = nullptr;
    std::weak_ptr<const void> accompaniedLifetime;
    bool hiddenWithScreen = false;
    std::vector<std::unique_ptr<Control>> controls;
};

} // namespace forms
