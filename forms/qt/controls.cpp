#include "forms/controls.h"

#include "forms/fonts.h"
#include "forms/held_scroll_bar.h"
#include "forms/projector_look.h"
#include "forms/qt/form_accessible.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_types.h"
#include "forms/qt/stage.h"
#include "forms/screen_metrics.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>
#include <optional>

namespace forms {
namespace {

void placeInTwips(QWidget& control, const Place& place) {
    control.setGeometry(qRound(ToPixels(place.left)), qRound(ToPixels(place.top)),
                        qRound(ToPixels(place.width)), qRound(ToPixels(place.height)));
}

Qt::Alignment QtAlignment(TextAlign align) {
    switch (align) {
    case TextAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignTop;
    case TextAlign::Right:
        return Qt::AlignRight | Qt::AlignTop;
    case TextAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignTop;
}

// A designed font as a control shows it on this display: smaller where the twips are.
QFont onDisplay(const Font& designed) {
    QFont font = ToQt(designed);
    font.setPointSizeF(font.pointSizeF() * FontScale());
    return font;
}

constexpr double kSmallestCaptionPoints = 6;
constexpr int kFocusMarkWidth = 2;

// Draws a caption wrapped within its rectangle, centred as the flags say. The designed fonts are
// narrower than their stand-ins, so a caption that would overflow its control is drawn a little
// smaller until it fits, rather than cut off.
void drawWrappedCaption(QPainter& p, const QRect& area, int alignment, const QString& text) {
    const int flags = alignment | Qt::TextWordWrap;
    QFont font = p.font();
    while (font.pointSizeF() > kSmallestCaptionPoints * FontScale() &&
           QFontMetrics(font).boundingRect(area, flags, text).height() > area.height())
        font.setPointSizeF(font.pointSizeF() - 0.5);
    p.setFont(font);
    p.drawText(area, flags, text);
}

// The style marks the control with the keyboard faintly, or only once a key has moved the
// keyboard, so a user could not tell which control Enter, Space or the arrow keys work on.
void drawFocusMark(QPainter& p, const QWidget& control, const QRect& around) {
    if (!control.hasFocus())
        return;
    p.setPen(QPen(control.palette().color(QPalette::Highlight), kFocusMarkWidth));
    p.setBrush(Qt::NoBrush);
    const int inset = kFocusMarkWidth / 2;
    p.drawRect(around.adjusted(inset, inset, -inset - 1, -inset - 1));
}

// A face of one colour with an edge two pixels wide, lighter above and to the left as if raised
// and, pressed, below and to the right. Style sheets would draw the same, but the toolkit's
// style-sheet machinery costs every start 0.4 MiB of memory for the two buttons that have one.
void drawColouredFace(QPainter& p, const QRect& area, const QColor& face, bool pressed) {
    constexpr double kEdge = 2;
    const double w = area.width(), h = area.height();
    const QColor light = face.lighter();
    const QColor topLeft = pressed ? face : light, bottomRight = pressed ? light : face;
    const auto edge = [&p](std::initializer_list<QPointF> corners, const QColor& colour) {
        p.setBrush(colour);
        p.drawConvexPolygon(QPolygonF(corners));
    };
    p.save();
    p.translate(area.topLeft());
    p.fillRect(QRectF(0, 0, w, h), face);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    // Where two edges meet they share a mitre; the later one is drawn over the earlier.
    edge({{0, h}, {kEdge, h - kEdge}, {w - kEdge, h - kEdge}, {w, h}}, bottomRight);
    edge({{w, 0}, {w - kEdge, kEdge}, {w - kEdge, h - kEdge}, {w, h}}, bottomRight);
    edge({{0, 0}, {kEdge, kEdge}, {kEdge, h - kEdge}, {0, h}}, topLeft);
    edge({{0, 0}, {kEdge, kEdge}, {w - kEdge, kEdge}, {w, 0}}, topLeft);
    p.restore();
}

// Made as the screen makes it: screen readers read the controls in that order.
template <class Widget> Widget* made(Widget* control) {
    qt::NoteMadeControl(*control);
    return control;
}

template <class Widget> Widget* placed(Widget* control, const Place& place) {
    made(control);
    placeInTwips(*control, place);
    control->setFont(onDisplay(DefaultControlFont()));
    control->show();
    return control;
}

QWidget* WidgetOf(Form& form) { return &qt::WidgetOf(form); }

// A control of the forms layer shown by a widget of the toolkit.
template <class Api, class Widget> class QtControl : public Api, public Widget {
  public:
    using Widget::Widget;

    bool Visible() const override { return this->isVisibleTo(this->parentWidget()); }
    void SetVisible(bool visible) override { this->setVisible(visible); }
    void SetAccessibleName(const Text& name) override { this->setAccessibleName(ToQt(name)); }
    void SendToBack() override { this->lower(); }
    PixelBox PixelPlace() const override {
        const QRect place = this->geometry();
        return {double(place.x()), double(place.y()), double(place.width()),
                double(place.height())};
    }
    void SetPixelPlace(const PixelBox& place) override {
        this->setGeometry(qRound(place.left), qRound(place.top), qRound(place.width),
                          qRound(place.height));
    }
};

// A control is painted over its form's picture, in the form's colours.
Color FormColor(const QWidget& control) {
    const Form* form = qt::FormOf(control.parentWidget());
    return form ? form->BackColor() : kWhite;
}

// The control runs its handler, whatever it is at the time, whenever the toolkit emits the signal.
template <class Sender, class Signal>
void runOnSignal(Sender* control, Signal signal, const Handler& handler) {
    QObject::connect(control, signal, control, [&handler] {
        if (handler)
            handler();
    });
}

} // namespace

Font DefaultControlFont() { return {}; }

class QtScrollBar : public QtControl<ScrollBar, QScrollBar> {
  public:
    QtScrollBar(Form& form, Orientation orientation, int min, int max, int value, int largeChange,
                const Place& place)
        : QtControl(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical,
                    WidgetOf(form)) {
        runOnSignal(this, &QScrollBar::valueChanged, onChange_);
        setRange(min, max);
        setValue(value);
        setSingleStep(1);
        setPageStep(largeChange);
        // Reachable with Tab, then moved with the arrow and page keys.
        setFocusPolicy(Qt::StrongFocus);
        placeInTwips(*this, place);
        show();
    }
    ~QtScrollBar() override;

    int Value() const override { return value(); }
    void SetValue(int v) override { setValue(v); }
    int Min() const override { return minimum(); }
    int Max() const override { return maximum(); }
    // The toolkit's accessible value is a number only: the words go in the description.
    void SetValueText(const Text& text) override { setAccessibleDescription(ToQt(text)); }

    // The scroll bar the mouse button went down on and has not come up from.
    static inline QtScrollBar* held = nullptr;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

QtScrollBar::~QtScrollBar() {
    if (held == this)
        held = nullptr;
}

// Marked before the toolkit's press runs, because that press already steps the value and the
// change may open a message box.
void QtScrollBar::mousePressEvent(QMouseEvent* event) {
    held = this;
    QScrollBar::mousePressEvent(event);
}

void QtScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (held == this)
        held = nullptr;
    QScrollBar::mouseReleaseEvent(event);
}

// The toolkit inverts a scroll bar's controls so that the wheel scrolls the natural way, and
// with them the arrow keys of a horizontal bar: Right would lower the value and move the thumb
// left. Right and Up raise the value here, Left and Down lower it.
void QtScrollBar::keyPressEvent(QKeyEvent* event) {
    if (orientation() == Qt::Horizontal) {
        switch (event->key()) {
        case Qt::Key_Right:
        case Qt::Key_Up:
            triggerAction(SliderSingleStepAdd);
            return;
        case Qt::Key_Left:
        case Qt::Key_Down:
            triggerAction(SliderSingleStepSub);
            return;
        default:
            break;
        }
    }
    QScrollBar::keyPressEvent(event);
}

// The style draws no focus mark on scroll bars at all.
void QtScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    QPainter p(this);
    drawFocusMark(p, *this, rect());
}

ScrollBar* AddScrollBar(Form& form, Orientation orientation, int min, int max, int value,
                        int largeChange, const Place& place) {
    return made(new QtScrollBar(form, orientation, min, max, value, largeChange, place));
}

void ReleaseHeldScrollBar() {
    QtScrollBar* bar = QtScrollBar::held;
    if (!bar)
        return;
    const QPointF at = bar->mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &release);
}

class QtCheckBox : public QtControl<CheckBox, QCheckBox> {
  public:
    QtCheckBox(Form& form, const Text& caption) : QtControl(ToQt(caption), WidgetOf(form)) {
        runOnSignal(this, &QCheckBox::toggled, onClick_);
    }
    int Value() const override { return isChecked() ? 1 : 0; }
    void SetValue(int v) override { setChecked(v != 0); }

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override { return rect().contains(pos); }
};

// A check box is opaque in its form's colour: rays and circles drawn across the picture pass
// behind it instead of through its caption.
void QtCheckBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    p.fillRect(rect(), ToQt(FormColor(*this)));
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect indicator = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    option.rect = indicator;
    p.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);
    const int gap = style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &option, this);
    const QRect caption = rect().adjusted(indicator.right() + 1 + gap, 0, 0, 0);
    drawWrappedCaption(p, caption, Qt::AlignLeft | Qt::AlignVCenter, text());
    drawFocusMark(p, *this, rect());
}

CheckBox* AddCheckBox(Form& form, const Text& caption, const Place& place) {
    return placed(new QtCheckBox(form, caption), place);
}

class QtCommandButton : public QtControl<CommandButton, QPushButton> {
  public:
    QtCommandButton(const Text& caption, Form& form) : QtControl(ToQt(caption), WidgetOf(form)) {
        runOnSignal(this, &QPushButton::clicked, onClick_);
        // Enter presses a focused button, as Space does, although the screens are not dialogs.
        setAutoDefault(true);
    }
    Text Caption() const override { return FromQt(text()); }
    void SetCaption(const Text& caption) override { setText(ToQt(caption)); }
    void Click() override { click(); }
    void MakeCancel() override;
    void SetFaceColor(Color color) override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    std::optional<QColor> face_;
};

void QtCommandButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    if (face_)
        drawColouredFace(p, rect(), *face_, option.state & QStyle::State_Sunken);
    else
        p.drawControl(QStyle::CE_PushButton, option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawWrappedCaption(p, rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter, text());
    drawFocusMark(p, *this, rect());
}

void QtCommandButton::MakeCancel() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), WindowOf(*this));
    QObject::connect(escape, &QShortcut::activated, this, &QPushButton::click);
}

void QtCommandButton::SetFaceColor(Color color) {
    face_ = ToQt(color);
    update();
}

CommandButton* AddButton(Form& form, const Text& caption, const Place& place, const Font& font) {
    auto* button = placed(new QtCommandButton(caption, form), place);
    button->setFont(onDisplay(font));
    return button;
}

class QtOptionButton : public QtControl<OptionButton, QRadioButton> {
  public:
    QtOptionButton(const Text& caption, Form& form) : QtControl(ToQt(caption), WidgetOf(form)) {
        runOnSignal(this, &QRadioButton::clicked, onClick_);
        QObject::connect(this, &QRadioButton::toggled, this, [this] { keepTabOnTheChosen(); });
        keepTabOnTheChosen();
    }
    bool Checked() const override { return isChecked(); }
    void SetChecked(bool checked) override { setChecked(checked); }
    void Click() override { click(); }

  private:
    void keepTabOnTheChosen();
};

// Tab comes into the group on its chosen button and leaves it at the next Tab, as a screen
// reader's user expects; the arrow keys go from button to button within it. A group with none
// chosen is reached on each of its buttons.
void QtOptionButton::keepTabOnTheChosen() {
    const auto group = parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly);
    const bool chosen =
        std::any_of(group.begin(), group.end(), [](const auto* b) { return b->isChecked(); });
    for (QRadioButton* button : group)
        button->setFocusPolicy(!chosen || button->isChecked() ? Qt::StrongFocus : Qt::ClickFocus);
}

OptionButton* AddOptionButton(Form& form, const Text& caption, const Place& place) {
    return placed(new QtOptionButton(caption, form), place);
}

class QtLabel : public QtControl<Label, QLabel> {
  public:
    using QtControl::QtControl;
    Text Caption() const override { return FromQt(text()); }
    void SetCaption(const Text& caption) override {
        setText(ToQt(caption));
        tellTheControls();
    }
    void FitOneLine() override {
        setWordWrap(false);
        adjustSize();
    }
    void Names(Control& control) override;
    void Describes(Control& control) override;
    void MakeHeading() override { qt::ReadAsHeading(*this); }

  private:
    void tellTheControls();

    // Those that hear the caption from the label itself, beyond its buddy.
    QList<QPointer<QWidget>> named_, described_;
};

// The toolkit ties a label to one control, its buddy: the control's screen-reader relations and,
// where it has no name of its own, its name follow from that. A buddy's label would show an "&"
// of its caption as a shortcut's underline; no tied caption has one.
void QtLabel::Names(Control& control) {
    QWidget& widget = qt::WidgetOf(control);
    qt::NoteNamedBy(widget, *this);
    if (!buddy())
        setBuddy(&widget);
    else
        named_.append(&widget);
    tellTheControls();
}

// A scroll bar's description is its value in words; a button's may be what the label says of it.
void QtLabel::Describes(Control& control) {
    QWidget& widget = qt::WidgetOf(control);
    if (!buddy())
        setBuddy(&widget);
    if (!qobject_cast<QScrollBar*>(&widget))
        described_.append(&widget);
    tellTheControls();
}

void QtLabel::tellTheControls() {
    for (QWidget* widget : named_)
        if (widget)
            widget->setAccessibleName(text());
    for (QWidget* widget : described_)
        if (widget)
            widget->setAccessibleDescription(text());
}

Label* AddLabel(Form& form, const Text& text, const Place& place, const LabelStyle& style) {
    auto* label = placed(new QtLabel(ToQt(text), WidgetOf(form)), place);
    label->setTextFormat(Qt::PlainText);
    label->setFont(onDisplay(style.font));
    label->setWordWrap(true);
    label->setAlignment(QtAlignment(style.align));
    if (style.background) {
        label->setAutoFillBackground(true);
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, ToQt(*style.background));
        label->setPalette(palette);
    }
    return label;
}

class QtTextBox : public QtControl<TextBox, QPlainTextEdit> {
  public:
    using QtControl::QtControl;
    void SetText(const Text& text) override { setPlainText(ToQt(text)); }
};

TextBox* AddTextBox(Form& form, const Place& place, const Font& font) {
    auto* box = placed(new QtTextBox(WidgetOf(form)), place);
    box->setFont(onDisplay(font));
    box->setReadOnly(true);
    // A reader moves the caret through the text with the keys, line by line, as a screen reader
    // follows it.
    box->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

class QtShape : public QtControl<ShapeControl, QWidget> {
  public:
    QtShape(Form& form, Color fill) : QtControl(WidgetOf(form)), fill_(fill) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(ToQt(ColorInLook(fill_, FormColor(*this))));
        const double diameter = std::min(width(), height()) - 1.0;
        p.drawEllipse(
            QRectF((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter));
    }

  private:
    Color fill_;
};

ShapeControl* AddShape(Form& form, Color fill, const Place& place) {
    auto* shape = made(new QtShape(form, fill));
    placeInTwips(*shape, place);
    return shape;
}

void GroupControls(Form& form, const Text& name, const std::vector<Control*>& members) {
    QList<QWidget*> widgets;
    for (Control* member : members)
        widgets.append(&qt::WidgetOf(*member));
    qt::GroupForScreenReaders(*WidgetOf(form), ToQt(name), widgets);
}

} // namespace forms
