#include "forms/back_end.h"

#include "forms/held_scroll_bar.h"
#include "forms/input_blocker.h"
#include "forms/program_end.h"
#include "forms/web/page.h"

#include <emscripten.h>

#include <map>
#include <utility>

// The page's services: its size as the display, its timers as the event loop, its dialogs as
// message boxes.
namespace forms {
namespace {

std::map<int, std::function<void()>>& Waiting() {
    static std::map<int, std::function<void()>> waiting;
    return waiting;
}

int blockersAlive = 0;

// Runs the call kept under the number, if it is still there: each runs once.
void RunKept(int id) {
    const auto found = Waiting().find(id);
    if (found == Waiting().end())
        return;
    std::function<void()> call = std::move(found->second);
    Waiting().erase(found);
    if (call)
        call();
}

int Keep(std::function<void()> call) {
    const int id = web::NewId();
    Waiting().emplace(id, std::move(call));
    return id;
}

} // namespace

namespace web {

void After(double milliseconds, std::function<void()> call) {
    SetTimer(Keep(std::move(call)), milliseconds);
}

} // namespace web

DisplayInfo PrimaryDisplay() { return web::Viewport(); }

void PostToEventLoop(std::function<void()> call) { web::After(0, std::move(call)); }

// A page cannot wait inside a call for its own events: they come only once the call has
// returned. The screens never ask for it; they run their animations as coroutines instead.
void TurnEventLoopWhile(const std::function<bool()>&) {}

void ShowMessageBox(const Text& prompt, std::function<void()> then) {
    web::ShowMessage(Keep(std::move(then)), prompt.Utf8(), Translate("forms::Page", "OK").Utf8());
}

// The page's scroll bars stop stepping when the pointer lets go or leaves them, which a dialog
// over them makes it do.
void ReleaseHeldScrollBar() {}

class InputBlocker::Filter {};

InputBlocker::InputBlocker() : filter_(nullptr) {
    if (blockersAlive++ == 0)
        web::BlockInput(true);
}

InputBlocker::~InputBlocker() {
    if (--blockersAlive == 0)
        web::BlockInput(false);
}

bool InputBlocked() { return blockersAlive > 0; }

// A page cannot close itself: it says that the program has ended, and the program stops here,
// its runtime left to the page.
void End() {
    web::EndProgram(Translate("forms::Page", "Verantes Mirrors has ended. Reload the page to "
                                             "start it again.")
                        .Utf8());
    emscripten_exit_with_live_runtime();
}

} // namespace forms

extern "C" {

EMSCRIPTEN_KEEPALIVE void verantes_timer(int timer) { forms::RunKept(timer); }
EMSCRIPTEN_KEEPALIVE void verantes_answered(int message) { forms::RunKept(message); }
}
