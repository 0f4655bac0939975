#include "forms/frame_clock.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/screen_metrics.h"
#include "forms/text.h"

#include <algorithm>
#include <cmath>

namespace forms {

int FramePauseMilliseconds = 25;

namespace {

// At the right end of the strip of controls along the top of either animated screen, inset from
// the edge as the controls are on the left.
constexpr double kCaptionMargin = 120;

const char* const kRunningCaption =
    FORMS_TRANSLATE_NOOP("RunningAnimation", "Space: pause\nEsc: stop");
const char* const kPausedCaption =
    FORMS_TRANSLATE_NOOP("RunningAnimation", "Paused\nSpace: go on\nEsc: stop");

// The caption's box fits its text, so that it hides no more of the picture than the text needs.
void SetCaption(Form& screen, Label& caption, const char* text) {
    caption.SetCaption(Translate("RunningAnimation", text));
    caption.FitOneLine();
    const PixelBox box = caption.PixelPlace();
    const double right = screen.ClientSizeInPixels().width - WholePixels(ToPixels(kCaptionMargin));
    caption.SetPixelPlace({right - box.width, 0, box.width, box.height});
}

Label* AddCaption(Form& screen) {
    Label* caption = AddLabel(screen, "", {0, 0, 0, 0},
                              {DefaultControlFont(), screen.BackColor(), TextAlign::Right});
    SetCaption(screen, *caption, kRunningCaption);
    caption->SetVisible(true);
    return caption;
}

} // namespace

FrameClock::FrameClock(Form& screen)
    : screen_(screen), screenLifetime_(screen.Lifetime()),
      caption_(AddCaption(screen)), drawnOn_{{&screen, screen.Lifetime()}},
      watch_(MakeWatch(*this)) {
    announce(Translate("RunningAnimation", "Animation started. Space: pause, Esc: stop"));
}

// The caption goes with the screen when the screen goes first.
FrameClock::~FrameClock() {
    watch_.reset();
    if (screenLifetime_.expired())
        return;
    screen_.Remove(*caption_);
    if (closing_)
        return;
    const bool stopped = Stopped();
    if (result_.IsEmpty())
        announce(stopped ? Translate("RunningAnimation", "Animation stopped")
                         : Translate("RunningAnimation", "Animation ended"));
    else
        announce((stopped ? Translate("RunningAnimation", "Animation stopped: %1")
                          : Translate("RunningAnimation", "Animation ended: %1"))
                     .Arg(result_));
}

void FrameClock::AlsoDrawsOn(Form& window) { drawnOn_.push_back({&window, window.Lifetime()}); }

void FrameClock::Tell(const Text& news) {
    if (!Stopped())
        announce(news);
}

void FrameClock::announce(const Text& text) const {
    if (!screenLifetime_.expired())
        screen_.Announce(text);
}

void FrameClock::keyPressed(Key key) {
    if (Stopped())
        return;
    if (key == Key::Escape) {
        setState(State::Stopped);
    } else if (state_ == State::Paused) {
        setState(State::Running);
        announce(Translate("RunningAnimation", "Going on"));
    } else {
        setState(State::Paused);
        announce(Translate("RunningAnimation", "Paused. Space: go on, Esc: stop"));
    }
    // Not at once, inside the key's delivery: the animation may end and take this clock along.
    if (waiting_)
        wakeAfter(std::chrono::milliseconds(0));
}

void FrameClock::windowClosing(const Form& window) {
    const bool drawnOn = std::any_of(drawnOn_.begin(), drawnOn_.end(), [&](const DrawnOn& drawn) {
        return drawn.window == &window && !drawn.lifetime.expired();
    });
    if (drawnOn)
        stopBeforeClosing(); // may take this clock along: nothing of it is used afterwards
}

// The close is carried out once this returns: the window goes, and a screen closed by the user
// is deleted when the event loop comes back (Form). So the animation cannot wait for the event
// loop, as it does for Esc: it stops and runs to its end now, while its windows are whole. It
// then leaves what a stopped one leaves, and the window closes as one closed after the animation.
void FrameClock::stopBeforeClosing() {
    closing_ = true;
    setState(State::Stopped);
    wake(); // the last thing done here: the animation may end and take this clock along
}

void FrameClock::setState(State state) {
    state_ = state;
    if (state == State::Running)
        due_ = Clock::now(); // the next frame follows at once, the paused time is not made up
    if (!screenLifetime_.expired())
        SetCaption(screen_, *caption_, state == State::Paused ? kPausedCaption : kRunningCaption);
}

// The frame reaches the screen when the event loop next paints, which is also where the keys of
// the animation come in.
void FrameClock::hold(coro::coroutine_handle<> frame) {
    waiting_ = frame;
    dueToBeSet_ = true;
    wakeAfter(std::chrono::milliseconds(0));
}

// Waiting on a timer rather than spinning leaves the processor to the rest of the system.
void FrameClock::wakeAfter(std::chrono::milliseconds wait) {
    const unsigned wakeUp = ++wakeUps_;
    watch_->WakeAfter(wait, [this, wakeUp] {
        if (wakeUp == wakeUps_)
            wake();
    });
}

// Each frame is due one period after the one before, so that the time drawing takes shortens the
// wait, and a frame that came late is made up for by the next ones. After a hold-up longer than
// any frame takes (a message the user read) the clock starts afresh rather than hurrying through
// frames to make up for it.
void FrameClock::wake() {
    if (!waiting_)
        return;
    if (dueToBeSet_) {
        constexpr Clock::duration kLongestLateness = std::chrono::milliseconds(250);
        const Clock::duration period = std::chrono::milliseconds(FramePauseMilliseconds);
        const Clock::time_point now = Clock::now();
        due_ = now - (due_ + period) > kLongestLateness ? now : due_ + period;
        dueToBeSet_ = false;
    }
    if (holding()) {
        if (state_ == State::Running)
            wakeAfter(std::chrono::ceil<std::chrono::milliseconds>(due_ - Clock::now()));
        return;
    }
    // The last thing done here: the animation may end and take this clock along.
    std::exchange(waiting_, {}).resume();
}

bool FrameClock::holding() const {
    return state_ == State::Paused || (state_ == State::Running && Clock::now() < due_);
}

} // namespace forms
