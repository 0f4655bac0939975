#pragma once

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/pixels.h"
#include "forms/text.h"

#include <functional>
#include <optional>
#include <vector>

namespace forms {

class Form;

// A control's designed place and size in twips, relative to the form's client area.
struct Place {
    double left, top, width, height;
};

// A label's text hangs from the top of its box.
enum class TextAlign { Left, Centre, Right };

struct LabelStyle {
    Font font;
    std::optional<Color> background; // none: the form shows through
    TextAlign align = TextAlign::Left;
};

Font DefaultControlFont();

enum class Orientation { Horizontal, Vertical };

// An event handler of a control; a control without one does nothing on that event.
using Handler = std::function<void()>;

// What every control has, whichever back end shows it. The controls are made by the Add functions
// below and belong to their form, which outlives every use a screen makes of them.
class Control {
  public:
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    // The control's own setting: true when the control shows whenever its form shows, whether or
    // not the form is shown now.
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // What a screen reader calls a control that has no caption of its own.
    virtual void SetAccessibleName(const Text& name) = 0;
    // Beneath the form's other controls where it overlaps them.
    virtual void SendToBack() = 0;
    // Where the control stands on its form, in client pixels.
    virtual PixelBox PixelPlace() const = 0;
    // Whole pixels: a control covers whole pixels of its form.
    virtual void SetPixelPlace(const PixelBox& place) = 0;

  protected:
    Control() = default;
};

// A scroll bar whose small change is 1. Its Change fires on every change of Value, also one made
// by code, before that assignment returns.
class ScrollBar : public Control {
  public:
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    virtual int Min() const = 0;
    virtual int Max() const = 0;
    void OnChange(Handler handler) { onChange_ = std::move(handler); }
    // What a screen reader says of the value, with its unit ("71 % of the radius"), or what the
    // screen's label beside the bar shows for it; the bare number until a screen says more.
    virtual void SetValueText(const Text& text) = 0;

  protected:
    Handler onChange_;
};

// A check box whose Value is 0 or 1; its Click fires whenever Value changes, also when code sets
// it. A caption longer than the box wraps onto further lines, as designed, instead of being cut
// off.
class CheckBox : public Control {
  public:
    virtual int Value() const = 0;
    virtual void SetValue(int value) = 0;
    void OnClick(Handler handler) { onClick_ = std::move(handler); }

  protected:
    Handler onClick_;
};

// A command button whose caption wraps onto further lines when it is wider than the button. Its
// Click fires when the user presses it and when code calls Click.
class CommandButton : public Control {
  public:
    virtual Text Caption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;
    virtual void Click() = 0;
    void OnClick(Handler handler) { onClick_ = std::move(handler); }
    // Esc presses the button from anywhere on its form, as it does a Cancel button.
    virtual void MakeCancel() = 0;
    // A graphical-style button, painted in its own face colour.
    virtual void SetFaceColor(Color color) = 0;

  protected:
    Handler onClick_;
};

// An option button of a group of one form: choosing one clears the others. Its Click fires when
// the user chooses it, not when code sets Checked.
class OptionButton : public Control {
  public:
    virtual bool Checked() const = 0;
    virtual void SetChecked(bool checked) = 0;
    // Chooses the button as the user does, Click and all.
    virtual void Click() = 0;
    void OnClick(Handler handler) { onClick_ = std::move(handler); }

  protected:
    Handler onClick_;
};

class Label : public Control {
  public:
    virtual Text Caption() const = 0;
    virtual void SetCaption(const Text& caption) = 0;
    // One line, its box as large as its text.
    virtual void FitOneLine() = 0;

    // A screen reader reads a label apart from the control it belongs to unless it is told which
    // that is. Names: the label is what the control is called, as a heading is of the text under
    // it. Describes: the label says what the control is set to or does, as a result beside a
    // scroll bar or a paragraph about a button; the control keeps its own name.
    virtual void Names(Control& control) = 0;
    virtual void Describes(Control& control) = 0;
    // Screen readers let their users jump from heading to heading.
    virtual void MakeHeading() = 0;
};

// A multi-line text box the user can read and scroll but not change. Its text wraps at its width,
// so it never scrolls sideways.
class TextBox : public Control {
  public:
    virtual void SetText(const Text& text) = 0;
};

// A circle shape: the largest circle that fits its frame, centred, filled with one colour. The
// mouse goes through it to the picture.
class ShapeControl : public Control {};

ScrollBar* AddScrollBar(Form& form, Orientation orientation, int min, int max, int value,
                        int largeChange, const Place& place);
CheckBox* AddCheckBox(Form& form, const Text& caption, const Place& place);
CommandButton* AddButton(Form& form, const Text& caption, const Place& place,
                         const Font& font = DefaultControlFont());
OptionButton* AddOptionButton(Form& form, const Text& caption, const Place& place);
Label* AddLabel(Form& form, const Text& text, const Place& place,
                const LabelStyle& style = {DefaultControlFont(), std::nullopt});
TextBox* AddTextBox(Form& form, const Place& place, const Font& font);
ShapeControl* AddShape(Form& form, Color fill, const Place& place);

// Controls that belong together, as one group of the given name for screen readers, in the order
// given; where they are drawn does not change.
void GroupControls(Form& form, const Text& name, const std::vector<Control*>& members);

} // namespace forms
