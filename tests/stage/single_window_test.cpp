// The program started with --single-window, driven from outside with real X input under a window
// manager: its one window, the stage, covers the display; the screens come and go inside it and
// draw themselves there as in windows of their own; a message stands in the middle of it and is
// answered there; closing the stage ends the program.

#include "tests/e2e/desktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using e2e::run;

constexpr double kTwipsPerPixel = 15;        // the test display runs at 96 DPI
constexpr int kPatienceMilliseconds = 30000; // a screen of the sanitizer build is slow to draw

const QString kStageTitle = "Verantes Mirrors";

// A control's place in twips on its screen.
struct Place {
    double left, top, width, height;
};

class SingleWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        stage = start({"--single-window"}, kStageTitle);
        ASSERT_NE(stage, 0u);
        ASSERT_TRUE(waitFor([&] { return stripHeight() > 0; })) << "the introduction is drawn";
        strip = stripHeight();
    }
    void TearDown() override { stop(); }

    // Starts the program and returns its window with this title once it is shown, or 0.
    unsigned long start(const QStringList& arguments, const QString& title) {
        // A sanitizer's report shows in the test's output.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(PROGRAM_PATH, arguments);
        if (!program.waitForStarted() ||
            !waitFor([&] { return !windows("^" + title + "$").empty(); }))
            return 0;
        return windows("^" + title + "$").front();
    }

    void stop() {
        program.kill();
        program.waitForFinished();
    }

    // Without an event loop here, QProcess learns of the program's end only while it waits.
    bool running() { return !program.waitForFinished(0) && program.state() == QProcess::Running; }

    std::vector<unsigned long> windows(const QString& namePattern = ".*") {
        return e2e::shownWindowsOf(program.processId(), namePattern);
    }

    unsigned long messageBox() {
        for (const unsigned long window : windows())
            if (e2e::isModal(window))
                return window;
        return 0;
    }

    bool waitFor(const std::function<bool()>& done) {
        return e2e::waitWhileRunning(
            done, [this] { return running(); }, kPatienceMilliseconds);
    }

    // The title strip over the introduction at the stage's top: rows of its colour down from the
    // top edge, left of the caption.
    int stripHeight() {
        const QImage shot = e2e::screenshot();
        if (shot.isNull())
            return 0;
        const QColor strip = shot.pixelColor(2, 0);
        int height = 0;
        while (height < shot.height() && shot.pixelColor(2, height) == strip)
            ++height;
        return height < shot.height() ? height : 0;
    }

    QPoint pixelsOf(const Place& control, int clientTop) {
        return {qRound((control.left + control.width / 2) / kTwipsPerPixel),
                clientTop + qRound((control.top + control.height / 2) / kTwipsPerPixel)};
    }

    // A click on a control of a screen whose client area begins this far down the window.
    void click(unsigned long window, const Place& control, int clientTop, int button = 1) {
        const QPoint at = pixelsOf(control, clientTop);
        run("xdotool", {"mousemove", "--window", QString::number(window), QString::number(at.x()),
                        QString::number(at.y()), "click", QString::number(button)});
    }

    // "Composite Spherical Mirror" on the introduction, and the screen once it is drawn, with
    // the mouse moved off its controls.
    QImage compositeScreen(unsigned long window, int clientTop) {
        click(window, {840, 4560, 3255, 1095}, clientTop);
        EXPECT_TRUE(waitFor([&] { return shows(Qt::blue, 200); })) << "the sphere is drawn";
        run("xdotool", {"mousemove", "0", "0"});
        QThread::msleep(500);
        return e2e::screenshot();
    }

    bool shows(const QColor& colour, int atLeast) {
        const QImage shot = e2e::screenshot();
        return e2e::countColour(shot, shot.rect(), colour) >= atLeast;
    }

    // "How many points", on the introduction under its strip; the curves screen under its own.
    void openCurves() {
        click(stage, {4200, 4560, 3255, 1095}, strip);
        ASSERT_TRUE(waitFor([&] { return shows(Qt::red, 100); })) << "the curves are drawn";
    }

    QProcess program;
    unsigned long stage = 0;
    int strip = 0;
};

TEST_F(SingleWindow, TheStageIsTheProgramsOneWindowAndCoversTheDisplay) {
    const QList<QByteArray> display = run("xdotool", {"getdisplaygeometry"}).trimmed().split(' ');
    ASSERT_EQ(display.size(), 2);
    const QString id = QString::number(stage);
    EXPECT_EQ(e2e::outerArea(id), e2e::clientArea(id));
    EXPECT_EQ(e2e::clientArea(id), QRectF(0, 0, display[0].toInt(), display[1].toInt()));
    openCurves();
    click(stage, {0, 0, 1935, 975}, strip); // "Total number of point"
    EXPECT_TRUE(waitFor([&] { return shows(Qt::blue, 200); })) << "the mirror is drawn";
    EXPECT_EQ(windows(), std::vector<unsigned long>{stage});
}

TEST_F(SingleWindow, AMessageStandsInTheMiddleOfTheStageAndIsAnsweredThere) {
    openCurves();
    click(stage, {600, 2400, 0, 0}, strip, 3);                 // the picture's menu
    run("xdotool", {"key", "--delay", "200", "Up", "Return"}); // About
    ASSERT_TRUE(waitFor([&] { return messageBox() != 0; }));
    const QPointF offCentre = e2e::clientArea(QString::number(messageBox())).center() -
                              e2e::clientArea(QString::number(stage)).center();
    // The window manager's frame moves the box's client area down by half its title bar.
    EXPECT_LE(offCentre.manhattanLength(), 20);
    run("xdotool", {"key", "Return"});
    EXPECT_TRUE(waitFor([&] { return messageBox() == 0; }));
    EXPECT_TRUE(running());
    EXPECT_EQ(windows(), std::vector<unsigned long>{stage});
}

// A borderless screen as large as the display draws itself on the stage exactly as in a window of
// its own: the stage lends the forms nothing of its looks.
TEST_F(SingleWindow, DrawsTheCompositeScreenAsInItsOwnWindow) {
    const QImage onStage = compositeScreen(stage, strip);
    stop();
    const unsigned long introduction = start({}, "INTRODUCTION");
    ASSERT_NE(introduction, 0u);
    const QImage inItsWindow = compositeScreen(introduction, 0);
    ASSERT_EQ(onStage.size(), inItsWindow.size());
    EXPECT_TRUE(onStage == inItsWindow) << "the screen on the stage differs from its window";
}

TEST_F(SingleWindow, ClosingTheStageEndsTheProgram) {
    openCurves();
    e2e::askWindowManagerToClose(stage);
    ASSERT_TRUE(waitFor([&] { return !running(); }));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

} // namespace
