#pragma once

#include "forms/input_blocker.h"

#include <QObject>
#include <QPointer>
#include <chrono>

class QEventLoop;
class QLabel;

namespace forms {

class Form;

// How long an animation holds each frame. Tests set it to 0 to run animations at full speed.
extern int FramePauseMilliseconds;

// An animation that runs inside a click handler and paints by running the event loop. While it
// lives, the user's input is kept out as by an InputBlocker, except that Space pauses and
// resumes the animation and Esc stops it; a caption at the top right of its screen says so.
class RunningAnimation : public QObject {
  public:
    explicit RunningAnimation(Form& screen);
    ~RunningAnimation() override;
    RunningAnimation(const RunningAnimation&) = delete;
    RunningAnimation& operator=(const RunningAnimation&) = delete;

    // Puts what has been drawn so far on the screen and holds it until a frame period after the
    // previous frame was due, so that the time spent drawing a frame is part of its pause; while
    // the user has paused the animation, until they resume or stop it.
    void ShowFrameAndPause();

    // Once stopped, frames are neither shown nor held: the animation goes straight to its end.
    bool Stopped() const { return state_ == State::Stopped; }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    using Clock = std::chrono::steady_clock;
    enum class State { Running, Paused, Stopped };

    bool holding() const;
    void waitForClockOrKey();
    void setState(State state);

    // Declared first, so that it filters the input before this object's filter is installed and
    // after it is removed: the keys of the animation reach this object first.
    InputBlocker blocker_;
    QPointer<QLabel> caption_;
    State state_ = State::Running;
    Clock::time_point due_ = Clock::now();
    QEventLoop* waiting_ = nullptr;
};

} // namespace forms
