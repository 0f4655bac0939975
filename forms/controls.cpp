#include "forms/controls.h"

#include "forms/fonts.h"
#include "forms/form.h"
#include "forms/held_scroll_bar.h"
#include "forms/projector_look.h"
#include "forms/qt/qt_types.h"
#include "forms/screen_metrics.h"
#include "forms/stage.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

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

// The scroll bar the mouse button went down on and has not come up from.
ScrollBar* heldBar = nullptr;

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

template <class Widget> Widget* placed(Widget* control, const Place& place) {
    placeInTwips(*control, place);
    control->setFont(onDisplay(DefaultControlFont()));
    control->show();
    return control;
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

ScrollBar::ScrollBar(Form& form, Orientation orientation, int min, int max, int value,
                     int largeChange, const Place& place)
    : Control(orientation == Orientation::Horizontal ? Qt::Horizontal : Qt::Vertical, &form) {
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

ScrollBar::~ScrollBar() {
    if (heldBar == this)
        heldBar = nullptr;
}

// Marked before the toolkit's press runs, because that press already steps the value and the
// change may open a message box.
void ScrollBar::mousePressEvent(QMouseEvent* event) {
    heldBar = this;
    QScrollBar::mousePressEvent(event);
}

void ScrollBar::mouseReleaseEvent(QMouseEvent* event) {
    if (heldBar == this)
        heldBar = nullptr;
    QScrollBar::mouseReleaseEvent(event);
}

// The toolkit inverts a scroll bar's controls so that the wheel scrolls the natural way, and
// with them the arrow keys of a horizontal bar: Right would lower the value and move the thumb
// left. Right and Up raise the value here, Left and Down lower it.
void ScrollBar::keyPressEvent(QKeyEvent* event) {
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
void ScrollBar::paintEvent(QPaintEvent* event) {
    QScrollBar::paintEvent(event);
    QPainter p(this);
    drawFocusMark(p, *this, rect());
}

void ReleaseHeldScrollBar() {
    if (!heldBar)
        return;
    const QPointF at = heldBar->mapFromGlobal(QCursor::pos());
    QMouseEvent release(QEvent::MouseButtonRelease, at, heldBar->mapToGlobal(at), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(heldBar, &release);
}

CheckBox::CheckBox(Form& form, const Text& caption, const Place& place)
    : Control(ToQt(caption), &form) {
    runOnSignal(this, &QCheckBox::toggled, onClick_);
    placed(this, place);
}

// A check box is opaque in its form's colour: rays and circles drawn across the picture pass
// behind it instead of through its caption.
void CheckBox::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    if (const auto* form = qobject_cast<const Form*>(parentWidget()))
        p.fillRect(rect(), ToQt(form->BackColor()));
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

CommandButton::CommandButton(const Text& caption, Form& form) : Control(ToQt(caption), &form) {
    runOnSignal(this, &QPushButton::clicked, onClick_);
    // Enter presses a focused button, as Space does, although the screens are not dialogs.
    setAutoDefault(true);
}

void CommandButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    p.drawControl(QStyle::CE_PushButton, option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2;
    p.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    drawWrappedCaption(p, rect().adjusted(margin, 0, -margin, 0), Qt::AlignCenter, text());
    drawFocusMark(p, *this, rect());
}

CommandButton* AddButton(Form& form, const Text& caption, const Place& place, const Font& font) {
    auto* button = placed(new CommandButton(caption, form), place);
    button->setFont(onDisplay(font));
    return button;
}

void CommandButton::MakeCancel() {
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), WindowOf(*this));
    QObject::connect(escape, &QShortcut::activated, this, &QPushButton::click);
}

void CommandButton::SetFaceColor(Color color) {
    setStyleSheet(QString("QPushButton { background-color: %1; border: 2px outset %1; }"
                          "QPushButton:pressed { border-style: inset; }")
                      .arg(ToQt(color).name()));
}

OptionButton::OptionButton(const Text& caption, Form& form) : Control(ToQt(caption), &form) {
    runOnSignal(this, &QRadioButton::clicked, onClick_);
}

OptionButton* AddOptionButton(Form& form, const Text& caption, const Place& place) {
    return placed(new OptionButton(caption, form), place);
}

Label* AddLabel(Form& form, const Text& text, const Place& place, const LabelStyle& style) {
    auto* label = placed(new Label(ToQt(text), &form), place);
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

TextBox* AddTextBox(Form& form, const Place& place, const Font& font) {
    auto* box = placed(new TextBox(&form), place);
    box->setFont(onDisplay(font));
    box->setReadOnly(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    return box;
}

ShapeControl::ShapeControl(Form& form, Color fill, const Place& place)
    : Control(&form), fill_(fill) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    placeInTwips(*this, place);
}

void ShapeControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(ToQt(ColorInLook(fill_, static_cast<const Form*>(parentWidget())->BackColor())));
    const double diameter = std::min(width(), height()) - 1.0;
    p.drawEllipse(QRectF((width() - diameter) / 2, (height() - diameter) / 2, diameter, diameter));
}

} // namespace forms
