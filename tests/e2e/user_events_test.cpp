// The screens driven as a user drives them: mouse presses held down, keys sent to the widget
// that has the keyboard, real message boxes answered by a click on their OK button.

#include "composite/prosegisisferas.h"
#include "curves/simianaklasis.h"
#include "forms/message_box.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/start_values.h"
#include "tests/support/user_input.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The toolkit starts repeating a held arrow after half a second.
constexpr int kLongerThanTheRepeatDelay = 900;

bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }

constexpr int kReadingDelay = 300; // milliseconds

// Plays the user who reads each message box for a while and then clicks its OK button; notes
// how many boxes came and whether a box was hidden behind another window when it was read.
class BoxReader {
  public:
    BoxReader() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { look(); });
        poll_.start(50);
    }

    int boxes = 0;
    int hiddenBoxes = 0;
    // Runs while a box is up, before it is read: something the program might do behind it.
    std::function<void()> meanwhile;

  private:
    void look() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // A window manager stacks a new window when it maps it, a moment after it is shown.
        if (!box || !box->windowHandle() || !box->windowHandle()->isExposed())
            return;
        if (box != current_) {
            current_ = box;
            ++boxes;
            upFor_.start();
            if (meanwhile)
                meanwhile();
        }
        // Read a moment after it came: the window manager restacks a new window at its own pace.
        const bool read = upFor_.elapsed() >= kReadingDelay;
        if (read && QApplication::topLevelAt(box->geometry().center()) != box && hidden_ != box) {
            hidden_ = box;
            ++hiddenBoxes;
        }
        if (upFor_.elapsed() >= kLongerThanTheRepeatDelay)
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QTimer poll_;
    QPointer<QMessageBox> current_;
    QPointer<QMessageBox> hidden_;
    QElapsedTimer upFor_;
};

// ---------------------------------------------------------------------------------------------
// One click on an arrow that leads to "Try a smaller angle" gives one message, however long the
// button stays down.

struct HeldArrow {
    std::string name;
    forms::ScrollBar* Prosegisisferas::*bar;
    int initialAngle, mirrorAngle;
};

void PrintTo(const HeldArrow& c, std::ostream* out) { *out << c.name; }

class HeldArrowOnTheCompositeScreen : public ::testing::TestWithParam<HeldArrow> {
  protected:
    void SetUp() override {
        forms::SetMessageBoxHandler([](const forms::Text&) {});
        screen.HScroll3->SetValue(1);
        screen.HScroll2->SetValue(GetParam().mirrorAngle);
        screen.HScroll1->SetValue(GetParam().initialAngle);
        forms::SetMessageBoxHandler({});
        screen.Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(screen)));
    }

    Prosegisisferas& screen = prosegisisferas();
};

TEST_P(HeldArrowOnTheCompositeScreen, GivesOneMessageAndEndsAt78And11) {
    QScrollBar& bar = *WidgetOf(screen.*GetParam().bar);
    const QPoint arrow = user_input::PartOf(bar, QStyle::SC_ScrollBarAddLine).center();
    BoxReader reader;
    QTest::mousePress(&bar, Qt::LeftButton, {}, arrow);
    QTest::qWait(kLongerThanTheRepeatDelay);
    QTest::mouseRelease(&bar, Qt::LeftButton, {}, arrow);
    QTest::qWait(kLongerThanTheRepeatDelay);
    EXPECT_EQ(reader.boxes, 1);
    EXPECT_EQ(reader.hiddenBoxes, 0);
    EXPECT_EQ(screen.HScroll1->Value(), 78);
    EXPECT_EQ(screen.HScroll2->Value(), 11);
}

INSTANTIATE_TEST_SUITE_P(
    Arrows, HeldArrowOnTheCompositeScreen,
    ::testing::Values(HeldArrow{"InitialAngle", &Prosegisisferas::HScroll1, 78, 11},
                      HeldArrow{"MirrorAngle", &Prosegisisferas::HScroll2, 79, 10}),
    [](const auto& info) { return info.param.name; });

TEST(MessageBox, StaysAboveTheScreenThatOpenedItWhenThatScreenIsShownAgain) {
    Prosegisisferas& screen = prosegisisferas();
    screen.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(screen)));
    BoxReader reader;
    reader.meanwhile = [&screen] { screen.Show(); };
    ShowMessageUntilAnswered("Try a smaller angle");
    EXPECT_EQ(reader.boxes, 1);
    EXPECT_EQ(reader.hiddenBoxes, 0);
}

// A short prompt would make a box so narrow that the window manager cuts its title down.
TEST(MessageBox, IsWideEnoughForItsTitle) {
    Prosegisisferas& screen = prosegisisferas();
    screen.Show();
    QString title;
    int width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        width = box->width();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    ShowMessageUntilAnswered(Prosegisisferas::tr("Try a smaller angle"));
    EXPECT_EQ(title, forms::ToQt(forms::MessageBoxTitle()));
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    // The title and, beside it, the window's icon and its three buttons.
    EXPECT_GE(width, QFontMetrics(titleFont).horizontalAdvance(title) + 4 * 20);
}

// ---------------------------------------------------------------------------------------------
// Arrow keys on horizontal bars: Right and Up raise the value, Left and Down lower it, and the
// thumb goes the way of the value.

struct KeyOnBar {
    std::string name;
    std::function<forms::ScrollBar&()> bar;
    Qt::Key key;
    int direction; // +1 raises, -1 lowers
};

void PrintTo(const KeyOnBar& c, std::ostream* out) { *out << c.name; }

class ArrowKey : public ::testing::TestWithParam<KeyOnBar> {};

TEST_P(ArrowKey, MovesValueAndThumbTheWayOfTheKey) {
    forms::SetMessageBoxHandler([](const forms::Text&) {});
    QScrollBar& bar = *WidgetOf(&GetParam().bar());
    bar.window()->show();
    bar.setValue((bar.minimum() + bar.maximum()) / 2);
    const int before = bar.value();
    const int thumbBefore = user_input::PartOf(bar, QStyle::SC_ScrollBarSlider).center().x();
    bar.setFocus();
    // A few presses, so that the thumb of a long range moves by whole pixels.
    constexpr int kPresses = 3;
    for (int i = 0; i < kPresses; ++i)
        QTest::keyClick(&bar, GetParam().key);
    const int thumbAfter = user_input::PartOf(bar, QStyle::SC_ScrollBarSlider).center().x();
    forms::SetMessageBoxHandler({});
    EXPECT_EQ(bar.value() - before, kPresses * GetParam().direction);
    EXPECT_EQ(thumbAfter > thumbBefore ? 1 : -1, GetParam().direction)
        << "thumb from x=" << thumbBefore << " to x=" << thumbAfter;
}

std::vector<KeyOnBar> KeysOnEveryHorizontalBar() {
    const std::pair<const char*, std::function<forms::ScrollBar&()>> bars[] = {
        {"CompositeInitialAngle",
         []() -> forms::ScrollBar& { return *prosegisisferas().HScroll1; }},
        {"CompositeMirrorAngle", []() -> forms::ScrollBar& { return *prosegisisferas().HScroll2; }},
        {"CompositeMirrors", []() -> forms::ScrollBar& { return *prosegisisferas().HScroll3; }},
        {"MirrorDistanceOfA", []() -> forms::ScrollBar& { return *anaklasis().protosimio; }},
        {"MirrorDistanceOfB", []() -> forms::ScrollBar& { return *anaklasis().DEYTEROSIMIO; }},
        {"MirrorInitialAngle", []() -> forms::ScrollBar& { return *anaklasis().Allagigonias; }},
    };
    const std::pair<const char*, std::pair<Qt::Key, int>> keys[] = {
        {"Right", {Qt::Key_Right, +1}},
        {"Up", {Qt::Key_Up, +1}},
        {"Left", {Qt::Key_Left, -1}},
        {"Down", {Qt::Key_Down, -1}},
    };
    std::vector<KeyOnBar> table;
    for (const auto& [barName, bar] : bars)
        for (const auto& [keyName, key] : keys)
            table.push_back({std::string(barName) + keyName, bar, key.first, key.second});
    return table;
}

INSTANTIATE_TEST_SUITE_P(HorizontalBars, ArrowKey, ::testing::ValuesIn(KeysOnEveryHorizontalBar()),
                         [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// The keyboard goes to the first control of the screen the user has come to, and stays on the
// control the user is working with while windows beside it are shown again.

struct FocusStep {
    std::string name;
    std::function<void()> before; // brings the program to where the step starts
    std::function<void()> act;    // what the user does, with mouse or keyboard
    std::function<QWidget*()> focusAfter;
};

void PrintTo(const FocusStep& c, std::ostream* out) { *out << c.name; }

class KeyboardFocus : public ::testing::TestWithParam<FocusStep> {};

void Click(forms::Control* button) { QTest::mouseClick(WidgetOf(button), Qt::LeftButton); }

void OpenMirrorWithBunch() {
    OpenMirror(70, 50, 135);
    Click(anaklasis().Check1);
    anaklasis().Check2->SetValue(1);
}

TEST_P(KeyboardFocus, LandsOnTheControlTheUserExpects) {
    GetParam().before();
    GetParam().act();
    QWidget* expected = GetParam().focusAfter();
    // The screen's own focus must be on the control. The keyboard is there too, unless the window
    // manager has not yet moved it off a screen that has just been hidden: that screen cannot
    // take keys, and the manager hands them to the shown one at its own pace.
    const auto keyboardNotElsewhere = [expected] {
        const QWidget* active = QApplication::activeWindow();
        return QApplication::focusWidget() == expected || !active || !active->isVisible();
    };
    EXPECT_TRUE(WaitFor([&] {
        return expected->window()->focusWidget() == expected && keyboardNotElsewhere();
    })) << "focus in "
        << (QApplication::focusWidget()
                ? QApplication::focusWidget()->window()->windowTitle().toStdString()
                : std::string("no window"));
    // The next step starts from a settled desktop, with the window manager's activation done.
    static_cast<void>(QTest::qWaitForWindowActive(expected->window(), 2000));
}

INSTANTIATE_TEST_SUITE_P(
    Navigation, KeyboardFocus,
    ::testing::Values(
        FocusStep{"HowManyPointsFocusesTheCurvesScreen", [] { eisagogiki().Show(); },
                  [] { Click(eisagogiki().Command1); },
                  []() -> QWidget* { return WidgetOf(simianaklasis().Command2); }},
        FocusStep{"TotalNumberOfPointFocusesTheMirrorScreen",
                  [] {
                      anaklasis().Hide();
                      OpenCurvesWithStartValues();
                  },
                  [] { Click(simianaklasis().Command2); },
                  []() -> QWidget* { return WidgetOf(anaklasis().protosimio); }},
        FocusStep{"BackFocusesTheFirstButtonNotTheAnimation", [] { OpenMirror(70, 50, 135); },
                  [] { Click(anaklasis().Command1); },
                  []() -> QWidget* { return WidgetOf(simianaklasis().Command2); }},
        FocusStep{"CompositeMirrorFocusesItsFirstBar",
                  [] {
                      prosegisisferas().Hide();
                      eisagogiki().Show();
                  },
                  [] { Click(eisagogiki().katoptra); },
                  []() -> QWidget* { return WidgetOf(prosegisisferas().HScroll1); }},
        FocusStep{"RedrawWithTheZoomWindowKeepsTheBarInUse",
                  [] {
                      OpenMirrorWithBunch();
                      EXPECT_TRUE(QTest::qWaitForWindowActive(WidgetOf(anaklasis())));
                      WidgetOf(anaklasis().protosimio)->setFocus();
                  },
                  [] { QTest::keyClick(WidgetOf(anaklasis().protosimio), Qt::Key_PageDown); },
                  []() -> QWidget* { return WidgetOf(anaklasis().protosimio); }}),
    [](const auto& info) { return info.param.name; });

// A scroll bar with the keyboard looks different from one without.
TEST(KeyboardFocus, AScrollBarWithTheKeyboardShowsIt) {
    OpenMirror(70, 50, 135);
    QScrollBar& bar = *WidgetOf(anaklasis().Allagigonias);
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(anaklasis())));
    WidgetOf(anaklasis().Command1)->setFocus();
    const QImage without = bar.grab().toImage();
    QTest::keyClick(WidgetOf(anaklasis().Command1), Qt::Key_Backtab);
    ASSERT_TRUE(WaitFor([&bar] { return bar.hasFocus(); }));
    EXPECT_NE(bar.grab().toImage(), without);
}

} // namespace
