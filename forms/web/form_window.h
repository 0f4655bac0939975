#pragma once

#include "forms/form.h"
#include "forms/web/page.h"

#include <memory>
#include <vector>

namespace forms {

// A form's panel on the page: its place, client size and visibility as the program set them, and
// the controls it owns.
class FormWindow {
  public:
    FormWindow(Form& form, Frame frame);
    ~FormWindow();

    template <class Control> Control* Own(std::unique_ptr<Control> control) {
        Control* owned = control.get();
        controls.push_back(std::move(control));
        return owned;
    }
    void Place() const { web::PlacePanel(id, left, top, client); }

    Form& form;
    const Frame frame;
    const int id = web::NewId();
    double left = 0, top = 0;
    PixelSize client{1, 1};
    bool visible = false;
    bool closesWithEscape = false;
    CommandButton* cancel = nullptr;
    // The screen a companion goes with, and whether it was hidden by that screen going.
    Form* accompanied = nullptr;
    std::weak_ptr<const void> accompaniedLifetime;
    bool hiddenWithScreen = false;
    std::vector<std::unique_ptr<Control>> controls;
};

namespace web {

// The form whose panel the page knows by this number, if it is still there.
Form* FormWithId(int id);

} // namespace web
} // namespace forms
