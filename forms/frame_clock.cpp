#include "forms/frame_clock.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/screen_metrics.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <algorithm>

namespace forms {

int FramePauseMilliseconds = 25;

namespace {

// At the right end of the strip of controls along the top of either animated screen, inset from
// the edge as the controls are on the left.
constexpr double kCaptionMargin = 120;

const char* const kRunningCaption =
    QT_TRANSLATE_NOOP("RunningAnimation", "Space: pause\nEsc: stop");
const char* const kPausedCaption =
    QT_TRANSLATE_NOOP("RunningAnimation", "Paused\nSpace: go on\nEsc: stop");

// The caption's box fits its text, so that it hides no more of the picture than the text needs.
void SetCaption(QLabel& caption, const char* text) {
    caption.setText(QCoreApplication::translate("RunningAnimation", text));
    caption.adjustSize();
    const int right = caption.parentWidget()->width() - qRound(ToPixels(kCaptionMargin));
    caption.move(right - caption.width(), 0);
}

QLabel* AddCaption(Form& screen) {
    QLabel* caption = AddLabel(screen, "", {0, 0, 0, 0},
                               {DefaultControlFont(), screen.BackColor(), TextAlign::Right});
    caption->setWordWrap(false);
    SetCaption(*caption, kRunningCaption);
    caption->show();
    return caption;
}

} // namespace

FrameClock::FrameClock(Form& screen) : caption_(AddCaption(screen)), drawnOn_{&screen} {
    QCoreApplication::instance()->installEventFilter(this);
}

FrameClock::~FrameClock() {
    QCoreApplication::instance()->removeEventFilter(this);
    delete caption_;
}

void FrameClock::AlsoDrawsOn(Form& window) { drawnOn_.emplace_back(&window); }

bool FrameClock::eventFilter(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::Close)
        return keyFilter(event);
    if (drawsOn(receiver))
        stopBeforeClosing(); // may take this clock along: nothing of it is used afterwards
    return false;
}

// A message box that a frame opened takes its own keys: Space and Esc answer it.
bool FrameClock::keyFilter(QEvent* event) {
    const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
    if (!shortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    if (QApplication::activeModalWidget() != nullptr)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Escape)
        return false;
    // Accepting the override makes the key arrive as a key press here, rather than as a shortcut
    // of the screen (Esc presses the mirror screen's "END").
    if (shortcutOverride) {
        event->accept();
        return true;
    }
    if (key->isAutoRepeat() || Stopped())
        return true;
    if (key->key() == Qt::Key_Escape)
        setState(State::Stopped);
    else
        setState(state_ == State::Paused ? State::Running : State::Paused);
    // Not from here, inside the key's delivery: the animation may end and take this clock along.
    if (waiting_)
        wakeAfter(std::chrono::milliseconds(0));
    return true;
}

bool FrameClock::drawsOn(const QObject* window) const {
    return std::any_of(drawnOn_.begin(), drawnOn_.end(), [window](const QPointer<Form>& drawn) {
        return drawn && static_cast<const QObject*>(drawn.data()) == window;
    });
}

// The close is carried out once this returns: the window goes, and a screen closed by the user
// is deleted when the event loop comes back (Form). So the animation cannot wait for the event
// loop, as it does for Esc: it stops and runs to its end now, while its windows are whole. It
// then leaves what a stopped one leaves, and the window closes as one closed after the animation.
void FrameClock::stopBeforeClosing() {
    setState(State::Stopped);
    wake(); // the last thing done here: the animation may end and take this clock along
}

void FrameClock::setState(State state) {
    state_ = state;
    if (state == State::Running)
        due_ = Clock::now(); // the next frame follows at once, the paused time is not made up
    if (caption_)
        SetCaption(*caption_, state == State::Paused ? kPausedCaption : kRunningCaption);
}

// The frame reaches the screen when the event loop next paints, which is also where the keys of
// the animation come in.
void FrameClock::hold(std::coroutine_handle<> frame) {
    waiting_ = frame;
    dueToBeSet_ = true;
    wakeAfter(std::chrono::milliseconds(0));
}

// Waiting on a timer rather than spinning leaves the processor to the rest of the system.
void FrameClock::wakeAfter(std::chrono::milliseconds wait) {
    const unsigned wakeUp = ++wakeUps_;
    QTimer::singleShot(wait, Qt::PreciseTimer, this, [this, wakeUp] {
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
