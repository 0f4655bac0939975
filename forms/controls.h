#pragma once

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/qt/qt_types.h"
#include "forms/text.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <functional>
#include <optional>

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

// What every control has, whichever widget shows it. Visible is the control's own setting: true
// when the control shows whenever its form shows, whether or not the form is shown now.
template <class Widget> class Control : public Widget {
  public:
    using Widget::Widget;
    bool Visible() const { return this->isVisibleTo(this->parentWidget()); }
    void SetVisible(bool visible) { this->setVisible(visible); }
    // What a screen reader calls a control that has no caption of its own.
    void SetAccessibleName(const Text& name) { this->setAccessibleName(ToQt(name)); }
    // Beneath the form's other controls where it overlaps them.
    void SendToBack() { this->lower(); }
    // Where the control stands on its form, in client pixels.
    QRect PixelPlace() const { return this->geometry(); }
};

// An event handler of a control; a control without one does nothing on that event.
using Handler = std::function<void()>;

// A scroll bar whose small change is 1 and whose Change is Qt's valueChanged: it fires on every
// change of Value, also one made by code, before that assignment returns.
class ScrollBar : public Control<QScrollBar> {
  public:
    ScrollBar(Form& form, Orientation orientation, int min, int max, int value, int largeChange,
              const Place& place);
    ~ScrollBar() override;
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }
    void OnChange(Handler handler) { onChange_ = std::move(handler); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    Handler onChange_;
};

// A check box whose Value is 0 or 1; its Click fires (as toggled) whenever Value changes, also
// when code sets it. A caption longer than the box wraps onto further lines, as designed,
// instead of being cut off.
class CheckBox : public Control<QCheckBox> {
  public:
    CheckBox(Form& form, const Text& caption, const Place& place);
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int v) { setChecked(v != 0); }
    void OnClick(Handler handler) { onClick_ = std::move(handler); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }

  private:
    Handler onClick_;
};

// A command button whose caption wraps onto further lines when it is wider than the button. Its
// Click fires when the user presses it and when code calls Click.
class CommandButton : public Control<QPushButton> {
  public:
    CommandButton(const Text& caption, Form& form);
    Text Caption() const { return FromQt(text()); }
    void SetCaption(const Text& caption) { setText(ToQt(caption)); }
    void Click() { click(); }
    void OnClick(Handler handler) { onClick_ = std::move(handler); }
    // Esc presses the button from anywhere on its form, as it does a Cancel button.
    void MakeCancel();
    // A graphical-style button, painted in its own face colour.
    void SetFaceColor(Color color);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Handler onClick_;
};

// An option button of a group of one form: choosing one clears the others. Its Click fires when
// the user chooses it, not when code sets Checked.
class OptionButton : public Control<QRadioButton> {
  public:
    OptionButton(const Text& caption, Form& form);
    bool Checked() const { return isChecked(); }
    void SetChecked(bool checked) { setChecked(checked); }
    void OnClick(Handler handler) { onClick_ = std::move(handler); }

  private:
    Handler onClick_;
};

class Label : public Control<QLabel> {
  public:
    using Control::Control;
    // One line, its box as large as its text.
    void FitOneLine() {
        setWordWrap(false);
        adjustSize();
    }
    Text Caption() const { return FromQt(text()); }
    void SetCaption(const Text& caption) { setText(ToQt(caption)); }
};

CommandButton* AddButton(Form& form, const Text& caption, const Place& place,
                         const Font& font = DefaultControlFont());
OptionButton* AddOptionButton(Form& form, const Text& caption, const Place& place);
Label* AddLabel(Form& form, const Text& text, const Place& place,
                const LabelStyle& style = {DefaultControlFont(), std::nullopt});
// A multi-line text box the user can read and scroll but not change. Its text wraps at its width,
// so it never scrolls sideways.
class TextBox : public Control<QPlainTextEdit> {
  public:
    using Control::Control;
    void SetText(const Text& text) { setPlainText(ToQt(text)); }
};
TextBox* AddTextBox(Form& form, const Place& place, const Font& font);

// A circle shape: the largest circle that fits its frame, centred, filled with one colour.
class ShapeControl : public Control<QWidget> {
  public:
    ShapeControl(Form& form, Color fill, const Place& place);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Color fill_;
};

} // namespace forms
