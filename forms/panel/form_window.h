#pragma once

#include "forms/form.h"

#include <memory>
#include <vector>

namespace forms {

// How a back end without a window system's windows shows a form's panel: in a browser's page, or
// nowhere at all. Places are in pixels.
class PanelView {
  public:
    virtual ~PanelView() = default;
    virtual void Place(double left, double top, PixelSize client) = 0;
    virtual void Show(bool shown, bool raise) = 0;
    virtual void SetCursor(MouseCursor cursor) = 0;
    // The picture, or a line control above it, changed.
    virtual void PictureChanged() = 0;
    // Says the text to screen readers, showing it nowhere.
    virtual void Announce(const Text& text) = 0;
};

// Defined by the back end, once: the view of a form whose window is in place, and the display's
// device pixels per pixel.
std::unique_ptr<PanelView> MakePanelView(FormWindow& window);
double DisplayPixelRatio();

// A form as a panel: its place (in twips), client size and visibility as the program set them,
// the screen a companion goes with, its Cancel button, and the controls it owns.
class FormWindow {
  public:
    FormWindow(Form& form, Frame frame);

    template <class Control> Control* Own(std::unique_ptr<Control> control) {
        Control* owned = control.get();
        controls.push_back(std::move(control));
        return owned;
    }
    void Place() const;
    // A shown screen's companions come back with it, a hidden one's go.
    void SetShown(bool shown, bool raise);
    bool IsCompanion() const;

    // Made once the form has its window, since the view may ask for the form's picture; goes
    // last, after the controls on it.
    std::unique_ptr<PanelView> view;
    Form& form;
    const Frame frame;
    double left = 0, top = 0;
    PixelSize client{1, 1};
    bool visible = false;
    bool closesWithEscape = false;
    CommandButton* cancel = nullptr;
    Form* accompanied = nullptr;
    std::weak_ptr<const void> accompaniedLifetime;
    // Hidden by its screen going, not by the program.
    bool hiddenWithScreen = false;
    std::vector<std::unique_ptr<Control>> controls;
};

// Every form alive, in the order they were made.
const std::vector<Form*>& AllForms();

} // namespace forms
