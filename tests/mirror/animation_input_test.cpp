#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "forms/input_blocker.h"
#include "forms/message_box.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

// Clicks made through the X server reach the program the way a user's do, through the event
// queue, which simulated clicks skip. These tests need the xdotool program.
namespace {

void RealClick(const QWidget& widget) {
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    QProcess::execute("xdotool", {"mousemove", QString::number(centre.x()),
                                  QString::number(centre.y()), "click", "1"});
}

// Events keep coming in until the condition holds or the time is up.
bool ProcessEventsUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

class RealInput : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable("xdotool").isEmpty())
            GTEST_SKIP() << "xdotool is not installed";
        OpenMirror(70, 50, 135);
    }
    void TearDown() override { forms::FramePauseMilliseconds = 0; }

    Anaklasis& mirror = anaklasis();
};

TEST_F(RealInput, AClickDuringTheAnimationNeverActs) {
    // Without an animation the same click ticks the box, so the click itself does reach it.
    RealClick(*WidgetOf(mirror.Check1));
    ASSERT_TRUE(ProcessEventsUntil([this] { return mirror.Check1->Value() == 1; }, 3000));
    mirror.Check1->SetValue(0);

    forms::FramePauseMilliseconds = 2;
    QTimer::singleShot(100, [this] { RealClick(*WidgetOf(mirror.Check1)); });
    QElapsedTimer clock;
    clock.start();
    mirror.Command4->Click();
    forms::RunFramesUntilIdle();
    ASSERT_GT(clock.elapsed(), 300) << "the animation ended before the click was made";
    ProcessEventsUntil([] { return false; }, 500);
    EXPECT_EQ(mirror.Check1->Value(), 0);
}

// The click reaches the program while the input is blocked, but the event loop takes it in only
// after the blocker's end, as a click made during the last frame of an animation is.
TEST_F(RealInput, AClickWaitingAtTheEndOfTheBlockingNeverActs) {
    {
        forms::InputBlocker animation;
        RealClick(*WidgetOf(mirror.Check1));
        QThread::msleep(200);
    }
    ProcessEventsUntil([] { return !forms::InputBlocked(); }, 3000);
    ProcessEventsUntil([] { return false; }, 500);
    EXPECT_EQ(mirror.Check1->Value(), 0);
    // Without a blocker the same click ticks the box, so the click itself does reach it.
    RealClick(*WidgetOf(mirror.Check1));
    EXPECT_TRUE(ProcessEventsUntil([this] { return mirror.Check1->Value() == 1; }, 3000));
    mirror.Check1->SetValue(0);
}

TEST_F(RealInput, TheCrossingMessagesStillTakeTheirOk) {
    forms::FramePauseMilliseconds = 0;
    int answered = 0;
    QTimer answer;
    answer.callOnTimeout([&answered] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            RealClick(*box->button(QMessageBox::Ok));
            ++answered;
        }
    });
    answer.start(200);
    // A box the real click could not close is closed here, so that a failure cannot hang.
    QTimer rescue;
    rescue.callOnTimeout([] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->accept();
    });
    rescue.start(5000);
    QElapsedTimer clock;
    clock.start();
    simianaklasis().Command5->Click();
    forms::RunFramesUntilIdle();
    EXPECT_EQ(answered, 2);
    EXPECT_LT(clock.elapsed(), 5000);
}

} // namespace
