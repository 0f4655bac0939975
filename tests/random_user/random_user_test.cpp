#include "composite/prosegisisferas.h"
#include "curves/simianaklasis.h"
#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"
#include "forms/qt/form_window.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"
#include "tests/random_user/navigation_model.h"
#include "tests/random_user/shown_screens.h"
#include "tests/support/user_input.h"
#include "tests/support/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QScrollBar>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <vector>

using navigation::Command;
using navigation::Screen;

namespace {

constexpr unsigned kSeed = 20261212;
constexpr int kSteps = 5000;
constexpr auto kLongestStep = std::chrono::seconds(60);

// The screen whose window the widget is in.
const forms::Form* FormOf(const QWidget* widget) { return forms::qt::FormOf(widget->window()); }

bool Shows(const QAbstractButton* b, const forms::Control* control) {
    return b == WidgetOf(control);
}

bool IsEndButton(const QAbstractButton* b) {
    const forms::Form* w = FormOf(b);
    if (auto* s = dynamic_cast<const Eisagogiki*>(w))
        return Shows(b, s->Command2);
    if (auto* s = dynamic_cast<const Simianaklasis*>(w))
        return Shows(b, s->Command4);
    if (auto* s = dynamic_cast<const Anaklasis*>(w))
        return Shows(b, s->Command2);
    if (auto* s = dynamic_cast<const Prosegisisferas*>(w))
        return Shows(b, s->Command2);
    return false;
}

Command CommandOf(const QAbstractButton* b) {
    const forms::Form* w = FormOf(b);
    if (auto* s = dynamic_cast<const Eisagogiki*>(w))
        return Shows(b, s->Command1)   ? Command::HowManyPoints
               : Shows(b, s->katoptra) ? Command::CompositeMirror
                                       : Command::Nothing;
    if (auto* s = dynamic_cast<const Simianaklasis*>(w))
        return Shows(b, s->Command2)   ? Command::TotalNumberOfPoint
               : Shows(b, s->Command1) ? Command::AnimatedSolution
               : Shows(b, s->Command5) ? Command::FollowTheCurves
               : Shows(b, s->Command3) ? Command::CurvesBack
                                       : Command::Nothing;
    if (auto* s = dynamic_cast<const Anaklasis*>(w))
        return Shows(b, s->Command1)   ? Command::MirrorBack
               : Shows(b, s->Command3) ? Command::MirrorExplanations
               : Shows(b, s->Command4) ? Command::AnimatedSolution
               : Shows(b, s->Check1)   ? Command::SchoolTheoryToggled
               : Shows(b, s->Check2)   ? Command::BunchToggled
                                       : Command::Nothing;
    if (auto* s = dynamic_cast<const Prosegisisferas*>(w))
        return Shows(b, s->Command1)   ? Command::CompositeIntroduction
               : Shows(b, s->Command3) ? Command::CompositeExplanations
                                       : Command::Nothing;
    return Command::Nothing;
}

Command CommandOfMoved(const QScrollBar& bar) {
    if (dynamic_cast<const Anaklasis*>(FormOf(&bar)))
        return Command::MirrorBarMoved;
    if (dynamic_cast<const Tomes*>(FormOf(&bar)))
        return Command::ZoomBarMoved;
    return Command::Nothing;
}

// One thing the user can do now: press a button, move a scroll bar or close a window.
struct Action {
    QWidget* window;
    QAbstractButton* button = nullptr;
    QScrollBar* bar = nullptr; // neither: the window's close box
};

std::vector<Action> PossibleActions() {
    std::vector<Action> actions;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        const auto screen = ScreenOf(window);
        if (!screen || !window->isVisible())
            continue;
        for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
            if (b->isVisible() && b->isEnabled() && !IsEndButton(b))
                actions.push_back({window, b});
        for (QScrollBar* bar : window->findChildren<QScrollBar*>())
            if (bar->isVisible() && bar->isEnabled())
                actions.push_back({window, nullptr, bar});
        // Closing the introduction ends the program; a window without a frame has no close box.
        const bool hasCloseBox = !window->windowFlags().testFlag(Qt::FramelessWindowHint);
        if (*screen != Screen::Introduction && hasCloseBox)
            actions.push_back({window});
    }
    return actions;
}

std::string ScreenName(QWidget* window) {
    return navigation::Describe(navigation::Visible().set(static_cast<int>(*ScreenOf(window))));
}

// Catches a handler that never returns: the test is stopped with the step it hung at.
class Watchdog {
  public:
    Watchdog()
        : thread_([this] {
              int seen = -1;
              auto since = std::chrono::steady_clock::now();
              while (!done_) {
                  std::this_thread::sleep_for(std::chrono::milliseconds(200));
                  if (step_ != seen) {
                      seen = step_;
                      since = std::chrono::steady_clock::now();
                  } else if (std::chrono::steady_clock::now() - since > kLongestStep) {
                      std::lock_guard lock(mutex_);
                      std::fprintf(stderr, "hang: seed %u, step %d, %s\n", kSeed, seen,
                                   what_.c_str());
                      std::_Exit(3);
                  }
              }
          }) {}
    ~Watchdog() {
        done_ = true;
        thread_.join();
    }
    void Step(int step, const std::string& what) {
        std::lock_guard lock(mutex_);
        what_ = what;
        step_ = step;
    }

  private:
    std::atomic<bool> done_{false};
    std::atomic<int> step_{-1};
    std::mutex mutex_;
    std::string what_;
    std::thread thread_;
};

class RandomUser : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FramePauseMilliseconds = 0;
        forms::SetMessageBoxHandler([this](const forms::Text&) { ++messages; });
        eisagogiki().Show();
    }
    void TearDown() override { forms::SetMessageBoxHandler({}); }

    // Does the action as the user would and says what it meant for the navigation.
    Command Perform(const Action& action, std::string& what) {
        what = ScreenName(action.window) + " ";
        if (action.button) {
            what += "click \"" + action.button->text().toStdString() + "\"";
            if (user_input::Click(*action.button))
                return CommandOf(action.button);
            what += " (covered)";
            return Command::Nothing;
        }
        if (action.bar) {
            const auto gesture = static_cast<user_input::BarGesture>(
                std::uniform_int_distribution<>(0, user_input::kBarGestureCount - 1)(random));
            const double fraction = std::uniform_real_distribution<>(0, 1)(random);
            what += "bar \"" + action.bar->accessibleName().toStdString() + "\" gesture " +
                    std::to_string(static_cast<int>(gesture)) + " at " + std::to_string(fraction);
            const int before = action.bar->value();
            user_input::Move(*action.bar, gesture, fraction);
            return action.bar->value() != before ? CommandOfMoved(*action.bar) : Command::Nothing;
        }
        what += "close box";
        action.window->close();
        return Command::CloseBox;
    }

    std::mt19937 random{kSeed};
    int messages = 0;
};

TEST_F(RandomUser, EveryStepShowsTheScreensTheNavigationLeadsTo) {
    navigation::Model model;
    Watchdog watchdog;
    std::deque<std::string> recent;
    std::map<Command, int> done;
    for (int step = 0; step < kSteps; ++step) {
        const std::vector<Action> actions = PossibleActions();
        ASSERT_FALSE(actions.empty()) << "step " << step;
        const Action action =
            actions[std::uniform_int_distribution<size_t>(0, actions.size() - 1)(random)];
        const auto closed = ScreenOf(action.window).value_or(Screen::Count);
        watchdog.Step(step, ScreenName(action.window));
        std::string what;
        const Command command = Perform(action, what);
        forms::RunFramesUntilIdle();
        // A closed screen is deleted once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        model.Apply(command, closed);
        ++done[command];

        recent.push_back("step " + std::to_string(step) + ": " + what);
        if (recent.size() > 12)
            recent.pop_front();
        const navigation::Visible shown = ShownScreens();
        if (shown != model.visible) {
            std::string history;
            for (const std::string& line : recent)
                history += "  " + line + "\n";
            FAIL() << "seed " << kSeed << ", step " << step << " (" << what << "): expected "
                   << navigation::Describe(model.visible) << ", shown "
                   << navigation::Describe(shown) << "\nlast actions:\n"
                   << history;
        }
        ASSERT_EQ(anaklasis().Check1->Value() == 1, model.schoolTheory) << "step " << step;
        ASSERT_EQ(anaklasis().Check2->Value() == 1, model.bunch) << "step " << step;
    }
    // The sequence reached every command of the navigation, and a crossing or two.
    for (int c = 0; c < static_cast<int>(Command::Nothing); ++c)
        EXPECT_GT(done[static_cast<Command>(c)], 0) << "command " << c << " never done";
    EXPECT_GT(messages, 0);
}

} // namespace
