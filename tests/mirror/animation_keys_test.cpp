// Space and Esc during "Animated solution" and "FOLLOW THE CURVES", pressed on the window that
// has the keyboard and delivered through the window system's path, as a user's keys are.

#include "curves/parastasi.h"
#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"
#include "forms/qt/canvas_pixels.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

using forms::DrawOp;

namespace {

// At the start values the trace has then shown the first of its two crossing messages.
constexpr int kKeyAtFrame = 12;
constexpr int kHeldForMilliseconds = 300;

// One of the two animations: how it starts, where it draws its frames and which of its texts
// marks a frame.
struct Animated {
    std::string name;
    std::function<forms::Form&()> screen; // the screen whose button starts it
    std::function<forms::CommandButton*()> start;
    std::function<forms::CommandButton*()> back; // a button that must not act meanwhile
    std::function<forms::Form&()> frames;
    forms::Text frameText;
};

const Animated kSolution{"AnimatedSolution",
                         []() -> forms::Form& { return anaklasis(); },
                         [] { return anaklasis().Command4; },
                         [] { return anaklasis().Command1; },
                         []() -> forms::Form& { return anaklasis(); },
                         "E"};
const Animated kTrace{"FollowTheCurves",
                      []() -> forms::Form& { return simianaklasis(); },
                      [] { return simianaklasis().Command5; },
                      [] { return simianaklasis().Command3; },
                      []() -> forms::Form& { return parastasi(); },
                      "θ="};

// What the user saw and what the program leaves behind, for comparison with an uninterrupted run.
struct Outcome {
    int frames = 0;
    int framesAfterLastKey = 0;
    int messages = 0;
    QImage picture;
    bool drawingWindowShown = false;
    // The drawing window beside the curves as it was before the animation started.
    QImage drawingBefore;
    bool drawingShownBefore = false;
    std::vector<double> pointsX, pointsY;
};

int FramesIn(const forms::DrawRecording& ops, const forms::Text& frameText, size_t from = 0) {
    return static_cast<int>(
        std::count_if(ops.begin() + static_cast<std::ptrdiff_t>(from), ops.end(),
                      [&](const DrawOp& op) { return op.text.StartsWith(frameText.Utf8()); }));
}

QLabel* KeysCaption(forms::Form& screen) {
    for (QLabel* label : WidgetOf(screen)->findChildren<QLabel*>())
        if (label->isVisible() && label->text().contains("Esc"))
            return label;
    return nullptr;
}

void Press(Qt::Key key, forms::Form& fallback) {
    QWindow* window = QGuiApplication::focusWindow();
    QTest::keyClick(window != nullptr ? window : WidgetOf(fallback)->windowHandle(), key);
}

void Click(QWidget& widget) {
    QWidget& window = *widget.window();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {},
                      widget.mapTo(&window, widget.rect().center()));
}

// Plays the user: once the animation has shown some frames, presses the keys one after another.
// After a key that pauses, it checks for a while that nothing more is drawn and that other keys
// and clicks still do nothing, before the next key.
class User {
  public:
    User(const Animated& animated, const forms::DrawRecording& ops, std::vector<Qt::Key> keys)
        : animated_(animated), ops_(ops), keys_(std::move(keys)) {
        QObject::connect(&poll_, &QTimer::timeout, [this] { poll(); });
        poll_.start(1);
    }

    size_t opsAtLastKey = 0;
    std::vector<std::string> failures;

  private:
    void poll() {
        if (next_ == keys_.size() || FramesIn(ops_, animated_.frameText) < kKeyAtFrame)
            return;
        if (next_ > 0 && keys_[next_ - 1] == Qt::Key_Space) {
            poll_.stop();
            checkHeld();
            poll_.start(1);
        }
        press();
    }

    void press() {
        forms::Form& screen = animated_.screen();
        const Qt::Key key = keys_[next_++];
        opsAtLastKey = ops_.size();
        Press(key, screen);
        // Stopped, the animation goes straight to its end as soon as the event loop lets it,
        // which may be before the key's delivery returns here; the caption goes with it.
        if (key == Qt::Key_Escape)
            return;
        paused_ = !paused_;
        const QLabel* caption = KeysCaption(screen);
        if (caption == nullptr)
            failures.push_back("no caption about the keys while the animation runs");
        else if (caption->text().contains("Paused") != paused_)
            failures.push_back("the caption does not say whether the animation is paused");
    }

    void checkHeld() {
        const size_t drawn = ops_.size();
        QWidget* focus = QApplication::focusWidget();
        QTest::qWait(kHeldForMilliseconds);
        for (const Qt::Key other : {Qt::Key_Right, Qt::Key_Tab, Qt::Key_Return, Qt::Key_P})
            Press(other, animated_.screen());
        Click(*WidgetOf(animated_.back()));
        QTest::qWait(kHeldForMilliseconds / 3);
        if (ops_.size() != drawn)
            failures.push_back("drawn on while paused");
        if (QApplication::focusWidget() != focus)
            failures.push_back("a key moved the keyboard while paused");
    }

    const Animated& animated_;
    const forms::DrawRecording& ops_;
    std::vector<Qt::Key> keys_;
    size_t next_ = 0;
    bool paused_ = false;
    QTimer poll_;
};

Outcome Animate(const Animated& animated, const std::vector<Qt::Key>& keys) {
    OpenCurvesWithStartValues();
    if (&animated == &kSolution)
        simianaklasis().Command2->Click(); // the mirror screen, as "Total number of point" opens it
    int messages = 0;
    forms::SetMessageBoxHandler([&messages](const forms::Text&) { ++messages; });
    const QImage drawingBefore = forms::qt::ScreenImage(parastasi());
    const bool drawingShownBefore = WidgetOf(parastasi())->isVisible();
    Recording recording({&animated.frames()});
    User user(animated, recording.ops, keys);
    animated.start()->Click();
    forms::RunFramesUntilIdle();
    QTest::qWait(100); // input that came during the animation would act now
    forms::SetMessageBoxHandler({});
    for (const std::string& failure : user.failures)
        ADD_FAILURE() << failure;

    const geometry::Scene& s = geometry::TheScene();
    Outcome outcome{FramesIn(recording.ops, animated.frameText),
                    FramesIn(recording.ops, animated.frameText, user.opsAtLastKey),
                    messages,
                    forms::qt::ScreenImage(animated.frames()),
                    WidgetOf(parastasi())->isVisible(),
                    drawingBefore,
                    drawingShownBefore};
    for (int i = 1; i <= s.pointCount; ++i) {
        outcome.pointsX.push_back(s.point[i].x);
        outcome.pointsY.push_back(s.point[i].y);
    }
    EXPECT_EQ(KeysCaption(animated.screen()), nullptr) << "the caption outlives the animation";
    EXPECT_TRUE(animated.screen().Visible()) << "input given during the animation acted";
    return outcome;
}

const Outcome& Uninterrupted(const Animated& animated) {
    static std::map<const Animated*, Outcome> runs;
    if (!runs.count(&animated)) {
        forms::FramePauseMilliseconds = 0;
        runs[&animated] = Animate(animated, {});
    }
    return runs[&animated];
}

enum class Ends { AsUninterrupted, Stopped };

struct Case {
    std::string name;
    const Animated* animated;
    std::vector<Qt::Key> keys;
    Ends ends;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class KeysDuringAnAnimation : public ::testing::TestWithParam<Case> {
  protected:
    void TearDown() override { forms::FramePauseMilliseconds = 0; }
};

// Paused and resumed, an animation shows every frame and ends as usual. Stopped, it shows no
// further frame: "Animated solution" shows the picture and points of a whole run, the trace
// leaves the screens as they were before it.
TEST_P(KeysDuringAnAnimation, PauseOrStopIt) {
    const Case& c = GetParam();
    const Outcome& whole = Uninterrupted(*c.animated);
    forms::FramePauseMilliseconds = 2;
    const Outcome outcome = Animate(*c.animated, c.keys);

    if (c.ends == Ends::AsUninterrupted) {
        EXPECT_EQ(outcome.frames, whole.frames);
        EXPECT_EQ(outcome.messages, whole.messages);
        EXPECT_EQ(outcome.drawingWindowShown, whole.drawingWindowShown);
    } else {
        EXPECT_LT(outcome.frames, whole.frames / 2);
        EXPECT_EQ(outcome.framesAfterLastKey, 0);
    }
    if (c.animated == &kTrace && c.ends == Ends::Stopped) {
        EXPECT_LT(outcome.messages, whole.messages);
        EXPECT_EQ(outcome.drawingWindowShown, outcome.drawingShownBefore);
        EXPECT_TRUE(outcome.picture == outcome.drawingBefore) << "the drawing window's picture";
        EXPECT_FALSE(WidgetOf(simianaklasis().Shape2)->isVisible());
        EXPECT_FALSE(WidgetOf(simianaklasis().Shape3)->isVisible());
        EXPECT_FALSE(parastasi().Line1.Visible());
    } else {
        EXPECT_TRUE(outcome.picture == whole.picture) << "the final picture";
        EXPECT_EQ(outcome.pointsX, whole.pointsX);
        EXPECT_EQ(outcome.pointsY, whole.pointsY);
    }
}

std::vector<Case> Cases() {
    std::vector<Case> cases;
    for (const Animated* animated : {&kSolution, &kTrace}) {
        cases.push_back({animated->name + "PausedAndResumed",
                         animated,
                         {Qt::Key_Space, Qt::Key_Space},
                         Ends::AsUninterrupted});
        cases.push_back({animated->name + "Stopped", animated, {Qt::Key_Escape}, Ends::Stopped});
        cases.push_back({animated->name + "StoppedWhilePaused",
                         animated,
                         {Qt::Key_Space, Qt::Key_Escape},
                         Ends::Stopped});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeysDuringAnAnimation, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

} // namespace
