#pragma once

#include "forms/coroutine.h"
#include "forms/input_blocker.h"
#include "forms/text.h"

#include <chrono>
#include <functional>
#include <memory>
#include <vector>

namespace forms {

class Form;
class Label;

// How long an animation holds each frame. Tests set it to 0 to run animations at full speed.
extern int FramePauseMilliseconds;

// The pace of an animation on one screen. While it lives, the user's input is kept out as by an
// InputBlocker, except that Space pauses and resumes the animation and Esc stops it; a caption
// at the top right of the screen says so. Closing the screen stops the animation too, and the
// screen then closes as it does without one.
//
// Screen readers hear the animation start, pause, go on and end, and whether it ended by itself
// or was stopped; an Esc is heard at the end, which follows at once, so that the stop and what
// the animation came to are said together.
class FrameClock {
  public:
    explicit FrameClock(Form& screen);
    ~FrameClock();
    FrameClock(const FrameClock&) = delete;
    FrameClock& operator=(const FrameClock&) = delete;

    class FrameShown {
      public:
        explicit FrameShown(FrameClock& clock) : clock_(clock) {}
        bool await_ready() const noexcept { return clock_.Stopped(); }
        void await_suspend(coro::coroutine_handle<> frame) { clock_.hold(frame); }
        void await_resume() const noexcept {}

      private:
        FrameClock& clock_;
    };

    // Awaited once a frame is drawn: puts it on the screen and goes on a frame period after the
    // previous frame was due, so that the time spent drawing a frame is part of its pause; while
    // the user has paused the animation, once they resume or stop it.
    FrameShown Frame() { return FrameShown(*this); }

    // Once stopped, frames are neither shown nor held: the animation goes straight to its end.
    bool Stopped() const { return state_ == State::Stopped; }

    // A window beside the screen that the animation draws on as well: closing it stops the
    // animation as closing the screen does.
    void AlsoDrawsOn(Form& window);

    // News of the animation as it unfolds (a point it found), said to screen readers while it
    // runs. Once it is stopped it hurries to its end, and the end says what it came to instead.
    void Tell(const Text& news);
    // What the end says the animation came to, besides that it ended or was stopped.
    void TellAtEnd(Text result) { result_ = std::move(result); }

    // The back end's share: it tells the clock of the keys and closes it sees, and wakes it.
    class Watch {
      public:
        virtual ~Watch() = default;
        virtual void WakeAfter(std::chrono::milliseconds wait, std::function<void()> wake) = 0;

      protected:
        explicit Watch(FrameClock& clock) : clock_(clock) {}
        void SpacePressed() { clock_.keyPressed(Key::Space); }
        void EscapePressed() { clock_.keyPressed(Key::Escape); }
        void Closing(const Form& window) { clock_.windowClosing(window); }

      private:
        FrameClock& clock_;
    };
    // Defined by the back end.
    static std::unique_ptr<Watch> MakeWatch(FrameClock& clock);

  private:
    using Clock = std::chrono::steady_clock;
    enum class State { Running, Paused, Stopped };
    enum class Key { Space, Escape };
    struct DrawnOn {
        const Form* window;
        std::weak_ptr<const void> lifetime;
    };

    void keyPressed(Key key);
    void windowClosing(const Form& window);
    void stopBeforeClosing();
    void hold(coro::coroutine_handle<> frame);
    void wakeAfter(std::chrono::milliseconds wait);
    void wake();
    bool holding() const;
    void setState(State state);
    void announce(const Text& text) const;

    // Declared first, so that it filters the input before this object's filter is installed and
    // after it is removed: the keys of the animation reach this object first.
    InputBlocker blocker_;
    Form& screen_;
    std::weak_ptr<const void> screenLifetime_;
    Label* caption_;
    std::vector<DrawnOn> drawnOn_;
    State state_ = State::Running;
    Text result_;
    // A window closing stops the animation: the close is all the user hears of that.
    bool closing_ = false;
    Clock::time_point due_ = Clock::now();
    // The frame waiting to go on, and whether its due time is still to be set: it is set once
    // the frame is on the screen, so that putting it there counts as time spent on the frame.
    coro::coroutine_handle<> waiting_;
    bool dueToBeSet_ = false;
    // Only the latest wake-up counts: one set before a key changed the state is stale.
    unsigned wakeUps_ = 0;
    // Last, so that it stops watching before anything it reports to goes.
    std::unique_ptr<Watch> watch_;
};

} // namespace forms
