// An animation written as a coroutine on a frame clock: it starts as a call, goes on from the
// event loop frame by frame, keeps the order of its frames, messages and inner animations, and
// answers Space and Esc as a user presses them on the screen.

#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "tests/support/answered_dialogs.h"
#include "tests/support/test_form.h"

#include <QCoreApplication>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using forms::Animation;
using forms::FrameClock;

constexpr int kFrames = 5;

// What the animations did, in order: "frame 1", "answered", "end" and so on.
using Log = std::vector<std::string>;

// As the screens' animations do, a stopped one draws no further frame but goes on to its end.
Animation Frames(FrameClock& clock, Log& log, const std::string& name, int frames) {
    for (int frame = 1; frame <= frames; ++frame) {
        if (!clock.Stopped())
            log.push_back(name + " " + std::to_string(frame));
        co_await clock.Frame();
    }
}

Animation Watched(forms::Form& screen, Log& log) {
    FrameClock clock(screen);
    co_await Frames(clock, log, "frame", kFrames);
    log.push_back(clock.Stopped() ? "stopped" : "end");
}

const QLabel* KeysCaption(const forms::Form& screen) {
    for (const QLabel* label : WidgetOf(screen)->findChildren<QLabel*>())
        if (label->text().contains("Esc"))
            return label;
    return nullptr;
}

class FrameClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FramePauseMilliseconds = 0;
        screen.Show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(WidgetOf(screen)));
    }

    // Only what is already due: the animation gets no chance to wait out a period meanwhile.
    static void TurnTheEventLoop() {
        for (int turn = 0; turn < 20; ++turn)
            QCoreApplication::processEvents();
    }

    TestForm screen;
    Log log;
};

TEST_F(FrameClockTest, RunsUpToItsFirstFrameAtOnceAndTheRestFromTheEventLoop) {
    forms::Start(Watched(screen, log));
    EXPECT_EQ(log, Log{"frame 1"});
    ASSERT_NE(KeysCaption(screen), nullptr);
    EXPECT_TRUE(KeysCaption(screen)->isVisible());
    forms::RunFramesUntilIdle();
    EXPECT_EQ(log, (Log{"frame 1", "frame 2", "frame 3", "frame 4", "frame 5", "end"}));
    EXPECT_EQ(KeysCaption(screen), nullptr) << "the caption outlives the animation";
}

Animation WithMessagesAndInnerAnimations(forms::Form& screen, Log& log) {
    FrameClock clock(screen);
    co_await Frames(clock, log, "first", 2);
    co_await forms::Message("crossing");
    log.push_back("answered");
    co_await Frames(clock, log, "second", 2);
}

TEST_F(FrameClockTest, KeepsTheOrderOfFramesMessagesAndInnerAnimations) {
    AnsweredMessages messages;
    forms::Start(WithMessagesAndInnerAnimations(screen, log));
    forms::RunFramesUntilIdle();
    EXPECT_EQ(log, (Log{"first 1", "first 2", "answered", "second 1", "second 2"}));
    EXPECT_EQ(messages, QStringList{"crossing"});
}

TEST_F(FrameClockTest, EscStopsItAndItGoesStraightToItsEnd) {
    forms::Start(Watched(screen, log));
    QTest::keyClick(WidgetOf(screen), Qt::Key_Escape);
    forms::RunFramesUntilIdle();
    EXPECT_EQ(log, (Log{"frame 1", "stopped"}));
}

TEST_F(FrameClockTest, SpacePausesItUntilSpaceAgain) {
    forms::Start(Watched(screen, log));
    QTest::keyClick(WidgetOf(screen), Qt::Key_Space);
    TurnTheEventLoop();
    EXPECT_EQ(log, Log{"frame 1"});
    ASSERT_NE(KeysCaption(screen), nullptr);
    EXPECT_TRUE(KeysCaption(screen)->text().contains("Paused"));
    QTest::keyClick(WidgetOf(screen), Qt::Key_Space);
    EXPECT_FALSE(KeysCaption(screen)->text().contains("Paused"));
    forms::RunFramesUntilIdle();
    EXPECT_EQ(log, (Log{"frame 1", "frame 2", "frame 3", "frame 4", "frame 5", "end"}));
}

} // namespace
