#pragma once

#include "forms/coroutine.h"
#include "forms/text.h"

#include <exception>
#include <utility>

namespace forms {

// Work of a screen that the user watches unfold over many turns of the event loop: written as a
// coroutine, it waits for its frames and for the answers to its messages with co_await, and the
// program goes on answering the window system meanwhile. It starts at once, as a call would, and
// runs up to its first wait before the caller goes on.
//
// A caller that is an animation itself waits for it with co_await. Otherwise the caller hands it
// to Start, and it runs on by itself to its end.
class [[nodiscard]] Animation {
  public:
    struct promise_type;
    using Handle = coro::coroutine_handle<promise_type>;

    // Hands control on at the end: to the animation that waits for this one, or, for one that
    // runs by itself, nowhere, freeing it.
    struct Finish {
        bool await_ready() const noexcept { return false; }
        coro::coroutine_handle<> await_suspend(Handle finished) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        promise_type();
        ~promise_type();
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;

        Animation get_return_object() { return Animation(Handle::from_promise(*this)); }
        coro::suspend_never initial_suspend() const noexcept { return {}; }
        Finish final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        // The screens' drawing throws nothing; an exception here is a fault to end on.
        void unhandled_exception() const noexcept { std::terminate(); }

        coro::coroutine_handle<> waiting;
        bool runsByItself = false;
    };

    Animation(Animation&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Animation& operator=(Animation&&) = delete;
    ~Animation();

    struct Awaiter {
        Handle handle;
        bool await_ready() const noexcept { return handle.done(); }
        void await_suspend(coro::coroutine_handle<> waiting) const noexcept {
            handle.promise().waiting = waiting;
        }
        void await_resume() const noexcept {}
    };
    Awaiter operator co_await() && noexcept { return {handle_}; }

  private:
    explicit Animation(Handle handle) : handle_(handle) {}

    Handle handle_;
};

// Lets the animation run on by itself; nothing waits for its end.
inline void Start(Animation animation) { (void)animation; }

// Awaited, shows the prompt in a message box and goes on once the user has answered it.
class Message {
  public:
    explicit Message(Text prompt) : prompt_(std::move(prompt)) {}
    bool await_ready() const noexcept { return false; }
    bool await_suspend(coro::coroutine_handle<> waiting);
    void await_resume() const noexcept {}

  private:
    Text prompt_;
};

// For tests and benchmarks: runs the event loop until no animation is left running and the
// user's input is let in again.
void RunFramesUntilIdle();

} // namespace forms
