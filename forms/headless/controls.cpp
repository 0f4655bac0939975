/*
 * Implements the control interfaces with plain fields, together with the Add functions that create
 * them. An Add function builds a control from its designed place and hands it to the form's
 * window, which owns it, while the screen works it through the abstract interface. A shared
 * template keeps the place and visibility, and the derived classes add a value, a caption or a
 * checked state where they have one. Handlers run inside the call that triggers them, after the
 * new state is stored, so they need no event loop.
 */
#include "forms/controls.h"

#include "forms/panel/form_window.h"
#include "forms/screen_metrics.h"

#include <algorithm>
#include <cmath>

// Controls that hold their values and run their handlers as the toolkit's do, with no one to see
// them: a headless screen behaves as its windowed twin when code works its controls.
namespace forms {
namespace {

// Api is the abstract control interface to fulfil, so one template serves every kind of control
// and the handlers stay members of the interface.
template <class Api> class HeadlessControl : public Api {
  public:
    explicit HeadlessControl(const Place& place)
        : place_{WholePixels(ToPixels(place.left)), WholePixels(ToPixels(place.top)),
                 WholePixels(ToPixels(place.width)), WholePixels(ToPixels(place.height))} {}

    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetAccessibleName(const Text&) override {}
    void SendToBack() override {}
    PixelBox PixelPlace() const override { return place_; }
    // Rounds each side to whole pixels, so a place read back, as Form::PlaceOf does, can differ by
    // a fraction from the one set.
    void SetPixelPlace(const PixelBox& place) override {
        place_ = {WholePixels(place.left), WholePixels(place.top), WholePixels(place.width),
                  WholePixels(place.height)};
    }

  protected:
    // A screen need not give a control a handler; an unset one is skipped.
    void run(const Handler& handler) const {
        if (handler)
            handler();
    }

  private:
    PixelBox place_;
    bool visible_ = true;
};

class HeadlessScrollBar : public HeadlessControl<ScrollBar> {
  public:
    // The starting value is clamped without running the handler. std::clamp requires that min is
    // not above max.
    HeadlessScrollBar(int min, int max, int value, const Place& place)
        : HeadlessControl(place), min_(min), max_(max), value_(std::clamp(value, min, max)) {}
    int Value() const override { return value_; }
    int Min() const override { return min_; }
    int Max() const override { return max_; }
    // Change fires for a new value only, as the toolkit's valueChanged does.
    void SetValue(int value) override {
        // Clamping comes before the comparison: in a range of 0 to 10, setting 15 stores 10 and
        // runs the handler, and setting 12 next clamps to 10 again and runs nothing.
        value = std::clamp(value, min_, max_);
        if (value == value_)
            return;
        // Stored before the handler runs, so that the handler reads the new value and setting the
        // same value from within it ends at the comparison above.
        value_ = value;
        run(onChange_);
    }
    void SetValueText(const Text&) override {}

  private:
    int min_, max_, value_;
};

class HeadlessCheckBox : public HeadlessControl<CheckBox> {
  public:
    using HeadlessControl::HeadlessControl;
    int Value() const override { return value_; }
    // Any nonzero value counts as checked and is stored as 1: setting 2 on a cleared box stores 1
    // and runs the click handler, and setting 1 after that does nothing.
    void SetValue(int value) override {
        if ((value != 0) == (value_ != 0))
            return;
        value_ = value != 0 ? 1 : 0;
        run(onClick_);
    }

  private:
    int value_ = 0;
};

class HeadlessCommandButton : public HeadlessControl<CommandButton> {
  public:
    HeadlessCommandButton(const Text& caption, const Place& place)
        : HeadlessControl(place), caption_(caption) {}
    Text Caption() const override { return caption_; }
    void SetCaption(const Text& caption) override { caption_ = caption; }
    void Click() override { run(onClick_); }
    void MakeCancel() override {}
    void SetFaceColor(Color) override {}

  private:
    Text caption_;
};

// The option buttons of one form are one group: choosing one clears the others.
class HeadlessOptionButton : public HeadlessControl<OptionButton> {
  public:
    HeadlessOptionButton(FormWindow& form, const Place& place)
        : HeadlessControl(place), form_(form) {}
    bool Checked() const override { return checked_; }
    // Runs no handler, neither for this button nor for those it clears. Unchecking leaves the
    // others alone, so a group can end up with none chosen.
    void SetChecked(bool checked) override {
        if (checked)
            clearTheOthers();
        checked_ = checked;
    }
    // The handler runs even when the button was already chosen.
    void Click() override {
        SetChecked(true);
        run(onClick_);
    }

  private:
    void clearTheOthers() {
        // The cast picks the option buttons out of all the window's controls; their flags are
        // written directly.
        for (const auto& control : form_.controls)
            if (auto* other = dynamic_cast<HeadlessOptionButton*>(control.get());
                other && other != this)
                other->checked_ = false;
    }

    FormWindow& form_;
    bool checked_ = false;
};

class HeadlessLabel : public HeadlessControl<Label> {
  public:
    HeadlessLabel(const Text& caption, const Place& place)
        : HeadlessControl(place), caption_(caption) {}
    Text Caption() const override { return caption_; }
    void SetCaption(const Text& caption) override { caption_ = caption; }
    // Leaves the box as it is, so code that reads the place afterwards, such as the frame clock's
    // caption, gets the size set before.
    void FitOneLine() override {}
    void Names(Control&) override {}
    void Describes(Control&) override {}
    void MakeHeading() override {}

  private:
    Text caption_;
};

class HeadlessTextBox : public HeadlessControl<TextBox> {
  public:
    using HeadlessControl::HeadlessControl;
    void SetText(const Text&) override {}
};

class HeadlessShape : public HeadlessControl<ShapeControl> {
  public:
    using HeadlessControl::HeadlessControl;
};

} // namespace

Font DefaultControlFont() { return {}; }

// The returned pointer does not own the control: it is good until the form removes the control or
// is itself deleted.
ScrollBar* AddScrollBar(Form& form, Orientation, int min, int max, int value, int,
                        const Place& place) {
    return form.Window().Own(std::make_unique<HeadlessScrollBar>(min, max, value, place));
}

CheckBox* AddCheckBox(Form& form, const Text&, const Place& place) {
    return form.Window().Own(std::make_unique<HeadlessCheckBox>(place));
}

CommandButton* AddButton(Form& form, const Text& caption, const Place& place, const Font&) {
    return form.Window().Own(std::make_unique<HeadlessCommandButton>(caption, place));
}

// The button also gets the window, whose list of controls it searches for the rest of its group.
OptionButton* AddOptionButton(Form& form, const Text&, const Place& place) {
    return form.Window().Own(std::make_unique<HeadlessOptionButton>(form.Window(), place));
}

Label* AddLabel(Form& form, const Text& text, const Place& place, const LabelStyle&) {
    return form.Window().Own(std::make_unique<HeadlessLabel>(text, place));
}

TextBox* AddTextBox(Form& form, const Place& place, const Font&) {
    return form.Window().Own(std::make_unique<HeadlessTextBox>(place));
}

ShapeControl* AddShape(Form& form, Color, const Place& place) {
    return form.Window().Own(std::make_unique<HeadlessShape>(place));
}

// No one reads a headless form.
void GroupControls(Form&, const Text&, const std::vector<Control*>&) {}

} // namespace forms
