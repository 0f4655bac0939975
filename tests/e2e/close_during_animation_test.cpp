// Windows closed through the window manager while "Animated solution" or "FOLLOW THE CURVES"
// runs at the program's own pace, watched from inside the program: the window goes at once. A
// window the animation draws on takes the animation along, stopped as Esc stops it, with nothing
// left running or waiting; any other window just goes. The program then goes on as after the same
// close without an animation, and keys given meanwhile do not act afterwards.

#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"
#include "forms/projector_look.h"
#include "introduction/eisagogiki.h"
#include "mirror/tomes.h"
#include "tests/e2e/desktop.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

using e2e::run;

// At the program's pace the rest of either animation takes seconds, and a window the window
// manager closes goes in far less.
constexpr int kProgramsFramePause = 25;
constexpr int kAtOnceMilliseconds = 1500;
constexpr int kRunningMilliseconds = 400;
// The trace crosses twice at the start values, the first time within its first second.
constexpr int kCrossings = 2;

enum class CloseBy { AltF4, CloseRequest };

void Close(forms::Form& window, CloseBy how) {
    if (how == CloseBy::CloseRequest)
        return e2e::askWindowManagerToClose(WidgetOf(window)->winId());
    // The window manager takes Alt+F4 for the window that has the keyboard.
    WidgetOf(window)->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(window)));
    run("xdotool", {"key", "alt+F4"});
}

void StartSolution(bool withZoomWindow) {
    OpenMirror(70, 50, 135);
    Anaklasis& mirror = anaklasis();
    mirror.Check1->SetValue(withZoomWindow ? 1 : 0);
    mirror.Check2->SetValue(withZoomWindow ? 1 : 0);
    mirror.Command4->Click();
}

void StartTrace() {
    OpenCurvesWithStartValues();
    simianaklasis().Command5->Click();
}

struct Case {
    std::string name;
    std::function<void()> start;
    std::function<forms::Form&()> window; // the window closed
    CloseBy closeBy;
    bool stopsTheAnimation;
    // How the other windows are left, once the animation is over.
    std::function<void()> expectWindows;
    // How a whole run of the animation ends, given the messages it showed.
    std::function<void(int)> expectWholeRun;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

void ExpectIntroductionAlone() {
    EXPECT_TRUE(WidgetOf(eisagogiki())->isVisible());
    EXPECT_FALSE(WidgetOf(etiketa())->isVisible()) << "the legend outlives its screen";
    EXPECT_FALSE(WidgetOf(parastasi())->isVisible()) << "the drawing window outlives its screen";
}

// As a stopped trace leaves it: the markers gone, the drawing window back as it was.
void ExpectCurvesAfterStoppedTrace() {
    EXPECT_TRUE(WidgetOf(simianaklasis())->isVisible());
    EXPECT_TRUE(WidgetOf(etiketa())->isVisible());
    EXPECT_FALSE(WidgetOf(simianaklasis().Shape2)->isVisible());
    EXPECT_FALSE(WidgetOf(simianaklasis().Shape3)->isVisible());
}

void ExpectCurvesAfterWholeTrace() {
    EXPECT_TRUE(WidgetOf(simianaklasis())->isVisible());
    EXPECT_FALSE(WidgetOf(parastasi())->isVisible());
}

void ExpectMirrorAfterWholeSolution() {
    EXPECT_TRUE(WidgetOf(anaklasis())->isVisible());
    EXPECT_TRUE(WidgetOf(etiketa())->isVisible());
}

void ExpectWholeTrace(int messages) {
    EXPECT_EQ(messages, kCrossings);
    ExpectCurvesAfterWholeTrace();
}

void ExpectWholeSolution(int) { ExpectMirrorAfterWholeSolution(); }

forms::Form& Mirror() { return anaklasis(); }
forms::Form& ZoomWindow() { return tomes(); }
forms::Form& Curves() { return simianaklasis(); }
forms::Form& DrawingWindow() { return parastasi(); }
forms::Form& Legend() { return etiketa(); }

void StartSolutionAlone() { StartSolution(false); }
void StartSolutionWithZoomWindow() { StartSolution(true); }

void ExpectIntroductionAloneWithoutZoomWindow() {
    ExpectIntroductionAlone();
    EXPECT_FALSE(WidgetOf(tomes())->isVisible()) << "the zoom window outlives its screen";
}

const Case kCases[] = {
    {"MirrorDuringSolution", StartSolutionAlone, Mirror, CloseBy::AltF4, true,
     ExpectIntroductionAlone, ExpectWholeSolution},
    {"MirrorWithZoomWindowDuringSolution", StartSolutionWithZoomWindow, Mirror,
     CloseBy::CloseRequest, true, ExpectIntroductionAloneWithoutZoomWindow, ExpectWholeSolution},
    {"ZoomWindowDuringSolution", StartSolutionWithZoomWindow, ZoomWindow, CloseBy::CloseRequest,
     false, ExpectMirrorAfterWholeSolution, ExpectWholeSolution},
    {"CurvesDuringTrace", StartTrace, Curves, CloseBy::AltF4, true, ExpectIntroductionAlone,
     ExpectWholeTrace},
    {"DrawingWindowDuringTrace", StartTrace, DrawingWindow, CloseBy::CloseRequest, true,
     ExpectCurvesAfterStoppedTrace, ExpectWholeTrace},
    {"LegendDuringTrace", StartTrace, Legend, CloseBy::CloseRequest, false,
     ExpectCurvesAfterWholeTrace, ExpectWholeTrace},
};

class ClosedDuringAnAnimation : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        eisagogiki().Show(); // as the program starts
        forms::SetMessageBoxHandler([this](const forms::Text&) { ++messages; });
        forms::FramePauseMilliseconds = kProgramsFramePause;
    }
    void TearDown() override {
        forms::FramePauseMilliseconds = 0;
        forms::SetMessageBoxHandler({});
    }

    // Started, with its windows up under the window manager and some frames shown.
    void startAndShow(const Case& c) {
        c.start();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(WidgetOf(c.window())));
        QTest::qWait(kRunningMilliseconds);
    }

    // Waits until the window is deleted, as a window the user closed is: true if that was soon.
    static bool goesAtOnce(QPointer<forms::FormWindow> window) {
        QElapsedTimer clock;
        clock.start();
        EXPECT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 60000)) << "the window stays";
        return clock.elapsed() < kAtOnceMilliseconds;
    }

    int messages = 0;
};

TEST_P(ClosedDuringAnAnimation, GoesAtOnceAndTheProgramGoesOn) {
    const Case& c = GetParam();
    startAndShow(c);
    ASSERT_FALSE(HasFatalFailure());
    const int messagesBefore = messages;
    ASSERT_LT(messagesBefore, kCrossings) << "the trace is over too soon to tell";

    QPointer<forms::FormWindow> window = WidgetOf(c.window());
    Close(c.window(), c.closeBy);
    EXPECT_TRUE(goesAtOnce(window));
    QElapsedTimer rest;
    rest.start();
    forms::RunFramesUntilIdle();
    if (c.stopsTheAnimation) {
        EXPECT_LT(rest.elapsed(), kRunningMilliseconds) << "the animation went on";
        EXPECT_EQ(messages, messagesBefore) << "the trace went on";
    } else {
        EXPECT_GT(rest.elapsed(), kRunningMilliseconds) << "the animation stopped";
    }
    c.expectWindows();

    // The screens work as before: the animation runs again, whole.
    forms::FramePauseMilliseconds = 0;
    messages = 0;
    c.start();
    forms::RunFramesUntilIdle();
    c.expectWholeRun(messages);
}

INSTANTIATE_TEST_SUITE_P(WindowsAndAnimations, ClosedDuringAnAnimation, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

// A key that reaches the program behind the close, before the animation has ended, is still
// thrown away once the close has ended it.
TEST(KeysDuringAClose, DoNotActAfterTheAnimationEnds) {
    eisagogiki().Show();
    forms::FramePauseMilliseconds = kProgramsFramePause;
    StartSolution(false);
    Anaklasis& mirror = anaklasis();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(mirror)));
    QTest::qWait(kRunningMilliseconds);
    QPointer<forms::FormWindow> window = WidgetOf(mirror);
    // Nothing is taken in meanwhile: the close and then F5, which switches the look, wait in the
    // program's queue together.
    e2e::askWindowManagerToClose(WidgetOf(mirror)->winId());
    QThread::msleep(500);
    run("xdotool", {"key", "F5"});
    QThread::msleep(100);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 60000));
    forms::RunFramesUntilIdle();
    QTest::qWait(200);
    EXPECT_FALSE(forms::ProjectorLook()) << "F5 acted after the animation";

    // Without an animation the same key switches the look.
    WidgetOf(eisagogiki())->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(eisagogiki())));
    run("xdotool", {"key", "F5"});
    EXPECT_TRUE(QTest::qWaitFor([] { return forms::ProjectorLook(); }, 3000));
    forms::SetProjectorLook(false);
    forms::FramePauseMilliseconds = 0;
}

} // namespace
