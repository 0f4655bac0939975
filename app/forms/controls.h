#pragma once

#include <QCheckBox>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <optional>

namespace forms {

class Form;

// A control's designed place and size in twips, relative to the form's client area.
struct Place {
    double left, top, width, height;
};

struct LabelStyle {
    QFont font;
    std::optional<QColor> background; // none: the form shows through
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
};

QFont DefaultControlFont();

// A scroll bar whose small change is 1 and whose Change is Qt's valueChanged: it fires on every
// change of Value, also one made by code, before that assignment returns.
class ScrollBar : public QScrollBar {
  public:
    ScrollBar(Form& form, Qt::Orientation orientation, int min, int max, int value, int largeChange,
              const Place& place);
    ~ScrollBar() override;
    int Value() const { return value(); }
    void SetValue(int v) { setValue(v); }

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A check box whose Value is 0 or 1; its Click fires (as toggled) whenever Value changes. A
// caption longer than the box wraps onto further lines, as designed, instead of being cut off.
class CheckBox : public QCheckBox {
  public:
    CheckBox(Form& form, const QString& caption, const Place& place);
    int Value() const { return isChecked() ? 1 : 0; }
    void SetValue(int v) { setChecked(v != 0); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A command button whose caption wraps onto further lines when it is wider than the button.
class CommandButton : public QPushButton {
  public:
    CommandButton(const QString& caption, Form& form);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

QPushButton* AddButton(Form& form, const QString& caption, const Place& place,
                       const QFont& font = DefaultControlFont());
// Esc presses a Cancel button from anywhere on its form.
void MakeCancelButton(QPushButton& button);
// A graphical-style button, painted in its own face colour.
void SetFaceColor(QPushButton& button, const QColor& color);
QRadioButton* AddOptionButton(Form& form, const QString& caption, const Place& place);
QLabel* AddLabel(Form& form, const QString& text, const Place& place,
                 const LabelStyle& style = {DefaultControlFont(), std::nullopt});
// A multi-line text box the user can read and scroll but not change.
QPlainTextEdit* AddTextBox(Form& form, const Place& place, const QFont& font);

// A circle shape: the largest circle that fits its frame, centred, filled with one colour.
class ShapeControl : public QWidget {
  public:
    ShapeControl(Form& form, const QColor& fill, const Place& place);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor fill_;
};

} // namespace forms
