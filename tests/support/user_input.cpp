/*
 * Plays a user's mouse and keyboard on buttons and scroll bars with QTest events, aiming at the
 * places where the widget's own style lays out its parts. Move turns a gesture into a click on a
 * part, a drag or a key press; clicks and drags take their geometry from PartOf. It measures the
 * bar anew on each call, so a gesture sees the state the one before it left.
 */
#include "tests/support/user_input.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

namespace user_input {

// Check boxes and option buttons answer clicks on their indicator whatever their caption.
QPoint AimAt(QAbstractButton& button) {
    QStyle::SubElement indicator{};
    if (qobject_cast<QCheckBox*>(&button))
        indicator = QStyle::SE_CheckBoxIndicator;
    else if (qobject_cast<QRadioButton*>(&button))
        indicator = QStyle::SE_RadioButtonIndicator;
    else
        return button.rect().center();
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(indicator, &option, &button).center();
}

namespace {

// Filled by hand from the public getters, because QScrollBar's own initStyleOption is protected.
QStyleOptionSlider SliderOption(const QScrollBar& bar) {
    QStyleOptionSlider option;
    option.initFrom(&bar);
    option.subControls = QStyle::SC_None;
    option.activeSubControls = QStyle::SC_None;
    option.orientation = bar.orientation();
    option.minimum = bar.minimum();
    option.maximum = bar.maximum();
    option.sliderPosition = bar.sliderPosition();
    option.sliderValue = bar.value();
    option.singleStep = bar.singleStep();
    option.pageStep = bar.pageStep();
    option.upsideDown = bar.invertedAppearance();
    // initFrom knows nothing of orientation, and styles read this flag to tell the bar's
    // direction.
    if (bar.orientation() == Qt::Horizontal)
        option.state |= QStyle::State_Horizontal;
    return option;
}

} // namespace

QRect PartOf(const QScrollBar& bar, QStyle::SubControl part) {
    const QStyleOptionSlider option = SliderOption(bar);
    return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}

namespace {

void ClickPart(QScrollBar& bar, QStyle::SubControl part) {
    const QRect area = PartOf(bar, part);
    if (!area.isEmpty()) // a page area vanishes while the slider touches that end
        QTest::mouseClick(&bar, Qt::LeftButton, {}, area.center());
}

// The thumb is held at its centre and stops at the groove's ends, so an end is reached before
// `fraction` is 0 or 1: with a thumb of 20 in a groove of 100, 0.1 already brings it to the start.
void Drag(QScrollBar& bar, double fraction) {
    const QRect groove = PartOf(bar, QStyle::SC_ScrollBarGroove);
    const QPoint from = PartOf(bar, QStyle::SC_ScrollBarSlider).center();
    QPoint to = groove.center();
    if (bar.orientation() == Qt::Horizontal)
        to.setX(groove.left() + qRound(fraction * groove.width()));
    else
        to.setY(groove.top() + qRound(fraction * groove.height()));
    QTest::mousePress(&bar, Qt::LeftButton, {}, from);
    QTest::mouseMove(&bar, (from + to) / 2);
    QTest::mouseMove(&bar, to);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, to);
}

} // namespace

bool Click(QAbstractButton& button) {
    bool taken = false;
    const auto connection =
        QObject::connect(&button, &QAbstractButton::clicked, [&taken] { taken = true; });
    QTest::mouseClick(&button, Qt::LeftButton, {}, AimAt(button));
    // The lambda refers to a local variable, so the connection must not outlive this call.
    QObject::disconnect(connection);
    return taken;
}

// Up and down mean the value, not the screen: ArrowUp and PageUp click the parts that add. Arrow
// and page gestures ignore `fraction`; for keys, exactly 0.5 counts as forward.
void Move(QScrollBar& bar, BarGesture gesture, double fraction) {
    const bool forward = fraction >= 0.5;
    switch (gesture) {
    case BarGesture::ArrowUp:
        return ClickPart(bar, QStyle::SC_ScrollBarAddLine);
    case BarGesture::ArrowDown:
        return ClickPart(bar, QStyle::SC_ScrollBarSubLine);
    case BarGesture::PageUp:
        return ClickPart(bar, QStyle::SC_ScrollBarAddPage);
    case BarGesture::PageDown:
        return ClickPart(bar, QStyle::SC_ScrollBarSubPage);
    case BarGesture::Drag:
        return Drag(bar, fraction);
    case BarGesture::KeyStep:
        return QTest::keyClick(&bar, forward ? Qt::Key_Right : Qt::Key_Left);
    case BarGesture::KeyPage:
        // Unlike the PageDown gesture, the Page Down key raises a slider's value by default.
        return QTest::keyClick(&bar, forward ? Qt::Key_PageDown : Qt::Key_PageUp);
    }
}

} // namespace user_input
