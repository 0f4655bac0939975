// Closes the program's windows through the window manager with real X events, in each state in
// which running code may still draw on them: idle, during "Animated solution", during "FOLLOW THE
// CURVES", while a message is shown and inside the composite mirror's nested rebuild. A window
// closed during an animation goes at once, as without one. The program must live on (or end with
// code 0 where closing the introduction ends it), and a closed screen must work at its next use.

#include "tests/e2e/desktop.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

namespace {

using e2e::run;

constexpr double kTwipsPerPixel = 15;         // the test display runs at 96 DPI
constexpr int kPatienceMilliseconds = 120000; // an animation in the sanitizer build is slow
// Either animation runs for longer than this, even in the release build.
constexpr int kAtOnceMilliseconds = 4000;

const QString kIntroduction = "INTRODUCTION";
const QString kCurves = "CURVES FOR THE ANGLES";
const QString kMirror = "CONCAVE MIRROR";
const QString kLegend = "LEGEND";
const QString kComposite = "Verantes's Algorithm";
const QString kZooming = "ZOOMING";

enum class CloseBy { AltF4, CloseRequest };

// What closing the window does.
enum class Then {
    ClosesAtOnce,
    StaysOpen, // refused while a message is shown
    EndsProgram,
};

class Desktop;

// One row of the table: how to reach the state, which window to close and how, and what then.
struct Case {
    const char* name;
    std::function<void(Desktop&)> reachState;
    std::function<unsigned long(Desktop&)> window;
    CloseBy closeBy;
    Then then;
    // Runs the rest of the animation or the messages to their end.
    std::function<void(Desktop&)> finish;
    // Uses the closed screen again; empty where the program has ended.
    std::function<void(Desktop&)> useAgain;
};

// Names the row in test listings instead of dumping its bytes.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class Desktop : public ::testing::TestWithParam<Case> {
  protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            GTEST_SKIP() << "needs an X display";
        // A sanitizer's report shows in the test's output.
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(PROGRAM_PATH, {});
        ASSERT_TRUE(program.waitForStarted());
        ASSERT_NE(waitForWindow(kIntroduction), 0u);
    }
    void TearDown() override {
        program.kill();
        program.waitForFinished();
    }

  public:
    // Without an event loop here, QProcess learns of the program's end only while it waits.
    bool running() { return !program.waitForFinished(0) && program.state() == QProcess::Running; }

    static bool shown(unsigned long window) {
        return run("xwininfo", {"-id", QString::number(window)}).contains("IsViewable");
    }

    // The program's visible windows whose name matches the pattern.
    std::vector<unsigned long> visibleWindows(const QString& namePattern = ".*") {
        std::vector<unsigned long> windows;
        for (const QByteArray& window :
             run("xdotool", {"search", "--all", "--onlyvisible", "--pid",
                             QString::number(program.processId()), "--name", namePattern})
                 .split('\n'))
            if (!window.isEmpty())
                windows.push_back(window.toULong());
        return windows;
    }

    unsigned long visibleWindow(const QString& caption) {
        const std::vector<unsigned long> windows = visibleWindows("^" + caption + "$");
        return windows.empty() ? 0 : windows.front();
    }

    static bool modal(unsigned long window) {
        return run("xprop", {"-id", QString::number(window), "_NET_WM_STATE"})
            .contains("_NET_WM_STATE_MODAL");
    }

    // The message box shown, or 0.
    unsigned long messageBox() {
        for (unsigned long window : visibleWindows())
            if (modal(window))
                return window;
        return 0;
    }

    // The trace's drawing window has no caption; neither has a message box.
    unsigned long drawingWindow() {
        for (unsigned long window : visibleWindows("^$"))
            if (!modal(window))
                return window;
        return 0;
    }

    unsigned long waitForWindow(const QString& caption) {
        return waitFor([&] { return visibleWindow(caption) != 0; }) ? visibleWindow(caption) : 0;
    }

    bool waitFor(const std::function<bool()>& done) {
        return e2e::waitWhileRunning(
            done, [this] { return running(); }, kPatienceMilliseconds);
    }

    void close(unsigned long window, CloseBy how) {
        ASSERT_NE(window, 0u) << "no window to close";
        if (how == CloseBy::CloseRequest) {
            e2e::askWindowManagerToClose(window);
            return;
        }
        run("xdotool", {"windowactivate", "--sync", QString::number(window)});
        run("xdotool", {"key", "alt+F4"});
    }

    // Brings the window to the front and clicks the middle of a control placed in twips.
    void click(unsigned long window, double left, double top, double width, double height) {
        run("xdotool", {"windowactivate", "--sync", QString::number(window)});
        run("xdotool",
            {"mousemove", "--window", QString::number(window),
             QString::number(qRound((left + width / 2) / kTwipsPerPixel)),
             QString::number(qRound((top + height / 2) / kTwipsPerPixel)), "click", "1"});
    }

    // Answers every message with OK (closing it does that) until the state has ended.
    void answerMessagesUntil(const std::function<bool()>& over) {
        EXPECT_TRUE(waitFor([&] {
            if (const unsigned long box = messageBox())
                e2e::askWindowManagerToClose(box);
            return over();
        })) << "the animation did not end";
    }

    unsigned long openCurves() {
        click(waitForWindow(kIntroduction), 4200, 4560, 3255, 1095); // "How many points"
        const unsigned long curves = waitForWindow(kCurves);
        EXPECT_TRUE(waitFor([&] { return showsColour(curves, Qt::red, 100); }))
            << "the curves are drawn";
        return curves;
    }

    unsigned long openMirror() {
        click(openCurves(), 0, 0, 1935, 975); // "Total number of point"
        const unsigned long mirror = waitForWindow(kMirror);
        EXPECT_TRUE(waitFor([&] { return showsColour(mirror, Qt::blue, 20); }))
            << "the first cut's arc is drawn";
        return mirror;
    }

    unsigned long openComposite() {
        click(waitForWindow(kIntroduction), 840, 4560, 3255, 1095); // "Composite..."
        const unsigned long composite = waitForWindow(kComposite);
        EXPECT_TRUE(waitFor([&] { return showsColour(composite, Qt::blue, 200); }))
            << "the dotted sphere is drawn";
        return composite;
    }

    // The trace stops with a message at once; it runs on for some seconds once that is answered.
    void startTrace() {
        showTraceMessage();
        e2e::askWindowManagerToClose(messageBox());
        ASSERT_TRUE(waitFor([&] { return messageBox() == 0; }));
    }

    void showTraceMessage() {
        click(openCurves(), 3600, 0, 1335, 975); // "FOLLOW THE CURVES"
        ASSERT_TRUE(waitFor([&] { return messageBox() != 0; }));
    }

    void finishTrace() {
        answerMessagesUntil([&] { return drawingWindow() == 0; });
    }

    void startAnimation() {
        const unsigned long mirror = openMirror();
        click(mirror, 120, 1800, 1695, 375); // "Animated solution"
        // The legend beside the mirror is hidden while the animation runs.
        ASSERT_TRUE(waitFor([&] { return visibleWindow(kLegend) == 0; }));
    }

    // INITIAL ANGLE and the first mirror's angle are raised to a sum of 90 degrees with the
    // scroll bars' arrows: E runs off to infinity and the rebuild shows its message.
    void reachNestedRebuild() {
        const unsigned long composite = openComposite();
        for (int step = 0; step < 2; ++step)
            click(composite, 360 + 3495 - 375, 1200, 375, 375);
        for (int step = 0; step < 5; ++step)
            click(composite, 360 + 3615 - 375, 360, 375, 375);
        ASSERT_TRUE(waitFor([&] { return messageBox() != 0; }));
    }

    // Brought to the front first: the picture is taken from the screen.
    bool showsColour(unsigned long window, const QColor& colour, int atLeast) {
        run("xdotool", {"windowactivate", "--sync", QString::number(window)});
        const QImage shot =
            QImage::fromData(run("import", {"-window", QString::number(window), "png:-"}), "PNG");
        return e2e::countColour(shot, shot.rect(), colour) >= atLeast;
    }

    QProcess program;
};

void nothing(Desktop&) {}

unsigned long introduction(Desktop& d) { return d.visibleWindow(kIntroduction); }
unsigned long curves(Desktop& d) { return d.visibleWindow(kCurves); }
unsigned long mirror(Desktop& d) { return d.visibleWindow(kMirror); }
unsigned long composite(Desktop& d) { return d.visibleWindow(kComposite); }
unsigned long drawingWindow(Desktop& d) { return d.drawingWindow(); }
unsigned long messageBox(Desktop& d) { return d.messageBox(); }

void openCurves(Desktop& d) { d.openCurves(); }
void openMirror(Desktop& d) { d.openMirror(); }
void openComposite(Desktop& d) { d.openComposite(); }
void startAnimation(Desktop& d) { d.startAnimation(); }
void startTrace(Desktop& d) { d.startTrace(); }
void finishTrace(Desktop& d) { d.finishTrace(); }
void reachNestedRebuild(Desktop& d) { d.reachNestedRebuild(); }

void showTraceMessage(Desktop& d) { d.showTraceMessage(); }

void answerMessages(Desktop& d) {
    d.answerMessagesUntil([&] { return d.messageBox() == 0; });
}

const Case kCases[] = {
    {"IntroductionIdle", nothing, introduction, CloseBy::AltF4, Then::EndsProgram, nothing, {}},
    {"CurvesIdle", openCurves, curves, CloseBy::CloseRequest, Then::ClosesAtOnce, nothing,
     openCurves},
    {"MirrorIdle", openMirror, mirror, CloseBy::AltF4, Then::ClosesAtOnce, nothing, openMirror},
    {"CompositeIdle", openComposite, composite, CloseBy::CloseRequest, Then::ClosesAtOnce, nothing,
     openComposite},
    // An animation on the window closed stops with it; the trace also draws on its drawing window.
    {"MirrorDuringAnimation", startAnimation, mirror, CloseBy::AltF4, Then::ClosesAtOnce, nothing,
     openMirror},
    {"IntroductionDuringAnimation",
     startAnimation,
     introduction,
     CloseBy::CloseRequest,
     Then::EndsProgram,
     nothing,
     {}},
    {"CurvesDuringTrace", startTrace, curves, CloseBy::CloseRequest, Then::ClosesAtOnce, nothing,
     startTrace},
    {"DrawingWindowDuringTrace", startTrace, drawingWindow, CloseBy::CloseRequest,
     Then::ClosesAtOnce, nothing, startTrace},
    {"IntroductionDuringTrace",
     startTrace,
     introduction,
     CloseBy::CloseRequest,
     Then::EndsProgram,
     nothing,
     {}},
    {"CurvesWhileTraceShowsMessage", showTraceMessage, curves, CloseBy::CloseRequest,
     Then::StaysOpen, finishTrace, startTrace},
    {"MessageDuringTrace", showTraceMessage, messageBox, CloseBy::AltF4, Then::ClosesAtOnce,
     finishTrace, startTrace},
    {"CompositeDuringNestedRebuild", reachNestedRebuild, composite, CloseBy::CloseRequest,
     Then::StaysOpen, answerMessages, openComposite},
    {"MessageDuringNestedRebuild", reachNestedRebuild, messageBox, CloseBy::AltF4,
     Then::ClosesAtOnce, answerMessages, openComposite},
};

TEST_P(Desktop, ClosingNeverCrashes) {
    const Case& c = GetParam();
    c.reachState(*this);
    ASSERT_FALSE(HasFatalFailure());
    const unsigned long window = c.window(*this);
    QElapsedTimer sinceClose;
    sinceClose.start();
    close(window, c.closeBy);
    if (c.then == Then::EndsProgram) {
        ASSERT_TRUE(waitFor([&] { return !running(); }));
        EXPECT_LT(sinceClose.elapsed(), kAtOnceMilliseconds) << "the program ends late";
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(program.exitCode(), 0);
        return;
    }
    if (c.then == Then::ClosesAtOnce) {
        EXPECT_TRUE(waitFor([&] { return !shown(window); }));
        EXPECT_LT(sinceClose.elapsed(), kAtOnceMilliseconds) << "the window goes late";
    }
    c.finish(*this);
    ASSERT_TRUE(running());
    EXPECT_TRUE(waitFor([&] { return shown(window) == (c.then == Then::StaysOpen); }));
    c.useAgain(*this);
    EXPECT_TRUE(running());
}

// LEGEND, the drawing window and ZOOMING go with the screen they accompany: closed or left with
// BACK, it takes them along, and shown again it brings them back.
class Companions : public Desktop {
  protected:
    // THEORY and its bunch ticked: the zoom window appears.
    void openZoom(unsigned long mirror) {
        click(mirror, 5640, 0, 2055, 495);
        click(mirror, 5640, 480, 2055, 495);
        ASSERT_NE(waitForWindow(kZooming), 0u);
    }
    bool mirrorsCompanionsShown() {
        return visibleWindow(kLegend) != 0 || visibleWindow(kZooming) != 0 || drawingWindow() != 0;
    }
    bool zoomShown() { return visibleWindow(kZooming) != 0; }
};

TEST_F(Companions, CloseWithTheMirrorScreenAndComeBackWithANewOne) {
    for (const CloseBy how : {CloseBy::AltF4, CloseBy::CloseRequest}) {
        const unsigned long mirror = openMirror();
        openZoom(mirror);
        close(mirror, how);
        EXPECT_TRUE(waitFor([&] { return !shown(mirror) && !mirrorsCompanionsShown(); }))
            << "the legend, the drawing window or the zoom window outlives the mirror screen";
        ASSERT_NE(visibleWindow(kIntroduction), 0u);
        openMirror();
        EXPECT_TRUE(waitFor([&] { return visibleWindow(kLegend) != 0 && drawingWindow() != 0; }));
    }
}

TEST_F(Companions, TheZoomWindowLeavesWithBackAndReturnsWithTheMirrorScreen) {
    const unsigned long mirror = openMirror();
    openZoom(mirror);
    click(mirror, 120, 1440, 1215, 375); // BACK
    const unsigned long curves = waitForWindow(kCurves);
    ASSERT_NE(curves, 0u);
    EXPECT_TRUE(waitFor([&] { return !zoomShown(); })) << "ZOOMING stays over the curves";
    click(curves, 0, 0, 1935, 975); // "Total number of point"
    EXPECT_TRUE(waitFor([&] { return zoomShown(); })) << "ZOOMING does not come back";
    click(waitForWindow(kMirror), 120, 1440, 1215, 375); // BACK
    click(waitForWindow(kCurves), 4920, 0, 855, 975);    // BACK
    ASSERT_TRUE(waitFor([&] { return visibleWindow(kCurves) == 0; }));
    EXPECT_FALSE(mirrorsCompanionsShown()) << "a companion stays over the introduction";
    const unsigned long composite = openComposite();
    EXPECT_FALSE(mirrorsCompanionsShown()) << "a companion stays over the composite screen";
    click(composite, 5400, 0, 1815, 375); // INTRODUCTION
    ASSERT_TRUE(waitFor([&] { return visibleWindow(kComposite) == 0; }));
    EXPECT_FALSE(mirrorsCompanionsShown());
}

INSTANTIATE_TEST_SUITE_P(EveryWindowAndState, Desktop, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
