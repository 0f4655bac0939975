/*
 * Makes a form's controls out of page elements and keeps the program's side of their state. Calls
 * from the program update that state and are passed on to the page by the element's number. Events
 * come back with the same number, are looked up in one shared map and end in the control's
 * UserChose, which mostly takes the same path as a call from the program. The Add functions hand
 * each new control to the form's window and return a plain pointer to it.
 */
#include "forms/controls.h"

#include "forms/input_blocker.h"
#include "forms/panel/form_window.h"
#include "forms/screen_metrics.h"
#include "forms/web/page.h"
#include "forms/web/panel_view.h"

#include <emscripten.h>

#include <algorithm>
#include <map>

// Controls as elements of the page. Each keeps its value as the program set it or the user chose
// it, and runs its handler as the toolkit's controls do.
namespace forms {
namespace {

using web::ElementKind;

class PageControl;

// The live controls by number. The pointers do not own: a control enters itself when constructed
// and leaves when destroyed.
std::map<int, PageControl*>& Elements() {
    static std::map<int, PageControl*> elements;
    return elements;
}

PixelBox WholeBox(const PixelBox& box) {
    return {WholePixels(box.left), WholePixels(box.top), WholePixels(box.width),
            WholePixels(box.height)};
}

// At 15 twips to the pixel, a width of 1440 twips becomes 96 pixels.
PixelBox InPixels(const Place& place) {
    return WholeBox(
        {ToPixels(place.left), ToPixels(place.top), ToPixels(place.width), ToPixels(place.height)});
}

// What the page does to an element, the program hears here.
class PageControl {
  public:
    PageControl(FormWindow& form, ElementKind kind, const Text& caption, const Place& place)
        : place_(InPixels(place)) {
        web::CreateControl(web::PanelId(form), id_, kind, caption.Utf8(), place_);
        Elements().emplace(id_, this);
    }
    // Leaves the map before the element goes, so an event that still carries this number finds no
    // control.
    virtual ~PageControl() {
        Elements().erase(id_);
        web::RemoveControl(id_);
    }
    // Takes what the user did to the element; value has a meaning only for controls that hold one.
    virtual void UserChose(int value) = 0;
    int Id() const { return id_; }

  protected:
    const int id_ = web::NewId();
    PixelBox place_;
    bool visible_ = true;

    // A control may have no handler set, and calling an empty one would fail.
    static void run(const Handler& handler) {
        if (handler)
            handler();
    }
};

// Joins a control's interface to its page element and answers the calls common to all kinds. Kinds
// that do not override UserChose, such as labels and shapes, ignore the user's events.
template <class Api> class Element : public Api, public PageControl {
  public:
    Element(FormWindow& form, ElementKind kind, const Text& caption, const Place& place)
        : PageControl(form, kind, caption, place) {}

    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override {
        visible_ = visible;
        web::ShowControl(id_, visible);
    }
    void SetAccessibleName(const Text& name) override { web::SetAccessibleName(id_, name.Utf8()); }
    void SendToBack() override { web::LowerControl(id_); }
    PixelBox PixelPlace() const override { return place_; }
    void SetPixelPlace(const PixelBox& place) override {
        // Rounded before it is kept, so PixelPlace gives back the whole pixels sent to the page,
        // not the exact box asked for.
        place_ = WholeBox(place);
        web::PlaceControl(id_, place_);
    }
    void UserChose(int) override {}
};

// The range may run backwards, with min above max. std::clamp needs its bounds in order, so they
// are sorted first: with min 10 and max 0, a value of 12 becomes 10. The starting value runs no
// handler.
class PageScrollBar : public Element<ScrollBar> {
  public:
    PageScrollBar(FormWindow& form, Orientation orientation, int min, int max, int value,
                  int largeChange, const Place& place)
        : Element(form,
                  orientation == Orientation::Vertical ? ElementKind::VerticalBar
                                                       : ElementKind::HorizontalBar,
                  "", place),
          min_(min), max_(max), value_(std::clamp(value, std::min(min, max), std::max(min, max))) {
        web::SetScrollRange(id_, min, max, largeChange, value_);
    }
    int Value() const override { return value_; }
    int Min() const override { return min_; }
    int Max() const override { return max_; }
    // Change fires for a new value only, as the toolkit's does.
    void SetValue(int value) override {
        value = std::clamp(value, std::min(min_, max_), std::max(min_, max_));
        if (value == value_)
            return;
        // Stored before the handler runs, so that a handler reading Value gets the new one, and
        // one setting the same value again returns above instead of looping.
        value_ = value;
        web::SetControlValue(id_, value);
        run(onChange_);
    }
    void UserChose(int value) override { SetValue(value); }
    void SetValueText(const Text& text) override { web::SetValueText(id_, text.Utf8()); }

  private:
    int min_, max_, value_;
};

class PageCheckBox : public Element<CheckBox> {
  public:
    PageCheckBox(FormWindow& form, const Text& caption, const Place& place)
        : Element(form, ElementKind::CheckBox, caption, place) {}
    int Value() const override { return value_; }
    void SetValue(int value) override {
        // Only zero or not zero counts: setting 2 on a ticked box changes nothing and runs no
        // handler, and on a clear box it stores 1. A change made by the program runs the click
        // handler just as the user's does.
        if ((value != 0) == (value_ != 0))
            return;
        value_ = value != 0 ? 1 : 0;
        web::SetControlValue(id_, value_);
        run(onClick_);
    }
    void UserChose(int value) override { SetValue(value); }

  private:
    int value_ = 0;
};

// Keeps its font because the page takes font and colours in one call, so a new face colour has to
// send the font again.
class PageCommandButton : public Element<CommandButton> {
  public:
    PageCommandButton(FormWindow& form, const Text& caption, const Place& place, const Font& font)
        : Element(form, ElementKind::Button, caption, place), form_(form), caption_(caption),
          font_(font) {
        web::SetControlStyle(id_, font, -1, -1, 1);
    }
    ~PageCommandButton() override {
        // The form holds a plain pointer to its cancel button, which must not outlive it. Another
        // button may have taken the role since, and then it is left alone.
        if (form_.cancel == this)
            form_.cancel = nullptr;
    }
    Text Caption() const override { return caption_; }
    void SetCaption(const Text& caption) override {
        caption_ = caption;
        web::SetControlCaption(id_, caption.Utf8());
    }
    void Click() override { run(onClick_); }
    void MakeCancel() override { form_.cancel = this; }
    void SetFaceColor(Color color) override {
        web::SetControlStyle(id_, font_, -1, web::Packed(color), 1);
    }
    void UserChose(int) override { Click(); }

  private:
    FormWindow& form_;
    Text caption_;
    Font font_;
};

// The option buttons of one form are one group: choosing one clears the others.
class PageOptionButton : public Element<OptionButton> {
  public:
    PageOptionButton(FormWindow& form, const Text& caption, const Place& place)
        : Element(form, ElementKind::Option, caption, place), form_(form) {}
    bool Checked() const override { return checked_; }
    // Runs no handler, unlike a check box's SetValue; Click does that. Unchecking leaves the other
    // buttons as they are.
    void SetChecked(bool checked) override {
        if (checked)
            clearTheOthers();
        checked_ = checked;
        web::SetControlValue(id_, checked);
    }
    // Choosing a button that is already checked runs its handler again.
    void Click() override {
        SetChecked(true);
        run(onClick_);
    }
    void UserChose(int) override { Click(); }

  private:
    // Changes only the values kept here; the page is told of the chosen button alone. The cast
    // passes over the form's controls of other kinds.
    void clearTheOthers() {
        for (const auto& control : form_.controls)
            if (auto* other = dynamic_cast<PageOptionButton*>(control.get());
                other && other != this)
                other->checked_ = false;
    }

    FormWindow& form_;
    bool checked_ = false;
};

class PageLabel : public Element<Label> {
  public:
    PageLabel(FormWindow& form, const Text& caption, const Place& place, const LabelStyle& style)
        : Element(form, ElementKind::Label, caption, place), caption_(caption) {
        web::SetControlStyle(id_, style.font, -1,
                             style.background ? web::Packed(*style.background) : -1,
                             static_cast<int>(style.align));
    }
    Text Caption() const override { return caption_; }
    void SetCaption(const Text& caption) override {
        caption_ = caption;
        web::SetControlCaption(id_, caption.Utf8());
    }
    // The page measures the caption, and only the kept width and height follow; left and top stay.
    void FitOneLine() override {
        const PixelSize size = web::FitOneLine(id_);
        place_.width = size.width;
        place_.height = size.height;
    }
    void Names(Control& control) override {
        // Control and PageControl are separate bases of one object, so the cast goes across. It
        // works only for controls made in this file.
        web::TieLabel(id_, dynamic_cast<PageControl&>(control).Id(), web::LabelTie::Names);
    }
    void Describes(Control& control) override {
        web::TieLabel(id_, dynamic_cast<PageControl&>(control).Id(), web::LabelTie::Describes);
    }
    void MakeHeading() override { web::MakeHeading(id_); }

  private:
    Text caption_;
};

class PageTextBox : public Element<TextBox> {
  public:
    PageTextBox(FormWindow& form, const Place& place, const Font& font)
        : Element(form, ElementKind::TextBox, "", place) {
        web::SetControlStyle(id_, font, -1, -1, 0);
    }
    void SetText(const Text& text) override { web::SetControlCaption(id_, text.Utf8()); }
};

class PageShape : public Element<ShapeControl> {
  public:
    PageShape(FormWindow& form, Color fill, const Place& place)
        : Element(form, ElementKind::Shape, "", place) {
        web::SetControlStyle(id_, DefaultControlFont(), -1, web::Packed(fill), 0);
    }
};

} // namespace

Font DefaultControlFont() { return {}; }

// The window takes ownership here and in the functions below; callers must not delete the pointer
// they get.
ScrollBar* AddScrollBar(Form& form, Orientation orientation, int min, int max, int value,
                        int largeChange, const Place& place) {
    return form.Window().Own(std::make_unique<PageScrollBar>(form.Window(), orientation, min, max,
                                                             value, largeChange, place));
}

CheckBox* AddCheckBox(Form& form, const Text& caption, const Place& place) {
    return form.Window().Own(std::make_unique<PageCheckBox>(form.Window(), caption, place));
}

CommandButton* AddButton(Form& form, const Text& caption, const Place& place, const Font& font) {
    return form.Window().Own(
        std::make_unique<PageCommandButton>(form.Window(), caption, place, font));
}

OptionButton* AddOptionButton(Form& form, const Text& caption, const Place& place) {
    return form.Window().Own(std::make_unique<PageOptionButton>(form.Window(), caption, place));
}

Label* AddLabel(Form& form, const Text& text, const Place& place, const LabelStyle& style) {
    return form.Window().Own(std::make_unique<PageLabel>(form.Window(), text, place, style));
}

TextBox* AddTextBox(Form& form, const Place& place, const Font& font) {
    return form.Window().Own(std::make_unique<PageTextBox>(form.Window(), place, font));
}

ShapeControl* AddShape(Form& form, Color fill, const Place& place) {
    return form.Window().Own(std::make_unique<PageShape>(form.Window(), fill, place));
}

// Members must not be null and must be controls made here, as their page numbers are needed.
void GroupControls(Form& form, const Text& name, const std::vector<Control*>& members) {
    std::vector<int> ids;
    for (const Control* member : members)
        ids.push_back(dynamic_cast<const PageControl&>(*member).Id());
    web::GroupControls(web::PanelId(form.Window()), name.Utf8(), ids);
}

} // namespace forms

// The user pressed a button, ticked a box, chose an option or moved a scroll bar to the value.
extern "C" EMSCRIPTEN_KEEPALIVE void verantes_control(int control, int value) {
    // Looked up by number, since the control may be gone by the time its event arrives. Events are
    // dropped while an InputBlocker lives, but calls the program makes itself, such as Click,
    // still go through.
    const auto found = forms::Elements().find(control);
    if (found != forms::Elements().end() && !forms::InputBlocked())
        found->second->UserChose(value);
}
