#include "forms/animation.h"

#include "forms/back_end.h"
#include "forms/input_blocker.h"
#include "forms/message_box.h"

#include <memory>

namespace forms {

namespace {

int animationsAlive = 0;

} // namespace

Animation::promise_type::promise_type() { ++animationsAlive; }

Animation::promise_type::~promise_type() { --animationsAlive; }

coro::coroutine_handle<> Animation::Finish::await_suspend(Handle finished) noexcept {
    promise_type& promise = finished.promise();
    if (promise.runsByItself) {
        finished.destroy();
        return coro::noop_coroutine();
    }
    return promise.waiting ? promise.waiting : coro::noop_coroutine();
}

// One that has not finished yet finishes by itself and then frees itself.
Animation::~Animation() {
    if (!handle_)
        return;
    if (handle_.done())
        handle_.destroy();
    else
        handle_.promise().runsByItself = true;
}

// A test's handler answers at once, inside MsgBox: the animation then goes on without waiting.
// A box answered later resumes it from the event loop rather than from inside the box's
// answering, which may still be under way.
bool Message::await_suspend(coro::coroutine_handle<> waiting) {
    struct Answer {
        bool asking = true;
        bool answered = false;
    };
    auto answer = std::make_shared<Answer>();
    MsgBox(prompt_, [answer, waiting] {
        if (answer->asking)
            answer->answered = true;
        else
            PostToEventLoop([waiting]() mutable { waiting.resume(); });
    });
    answer->asking = false;
    return !answer->answered;
}

void RunFramesUntilIdle() {
    TurnEventLoopWhile([] { return animationsAlive > 0 || InputBlocked(); });
}

} // namespace forms
