#include "forms/back_end.h"
#include "forms/headless/event_queue.h"
#include "forms/held_scroll_bar.h"
#include "forms/input_blocker.h"
#include "forms/program_end.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

// The services of a forms layer that no one sees: a display of a common size, an event loop of
// posted calls and timers only, message boxes that are answered as soon as they are shown, and
// the designed texts untranslated. No user gives input, so none is ever held back.
namespace forms {
namespace {

using Clock = std::chrono::steady_clock;

// Ordered by due time, then by the order of posting.
std::multimap<Clock::time_point, std::function<void()>>& Queue() {
    static std::multimap<Clock::time_point, std::function<void()>> queue;
    return queue;
}

int blockersAlive = 0;

} // namespace

namespace headless {

void PostAfter(std::chrono::milliseconds wait, std::function<void()> call) {
    Queue().emplace(Clock::now() + wait, std::move(call));
}

} // namespace headless

DisplayInfo PrimaryDisplay() { return {1920, 1080, 96}; }

void PostToEventLoop(std::function<void()> call) {
    headless::PostAfter(std::chrono::milliseconds(0), std::move(call));
}

// With nothing left to wait for, nothing could ever change the condition: the loop ends.
void TurnEventLoopWhile(const std::function<bool()>& condition) {
    while (condition() && !Queue().empty()) {
        const auto next = Queue().begin();
        std::this_thread::sleep_until(next->first);
        std::function<void()> call = std::move(next->second);
        Queue().erase(next);
        call();
    }
}

void ShowMessageBox(const Text&, std::function<void()> then) {
    if (then)
        PostToEventLoop(std::move(then));
}

void ReleaseHeldScrollBar() {}

void End() {
    std::fflush(nullptr);
    std::_Exit(0);
}

class InputBlocker::Filter {};

InputBlocker::InputBlocker() : filter_(nullptr) { ++blockersAlive; }
InputBlocker::~InputBlocker() { --blockersAlive; }
bool InputBlocked() { return blockersAlive > 0; }

Text Translate(const char*, const char* source, const char*, int n) { return WithCount(source, n); }

} // namespace forms
