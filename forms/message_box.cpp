#include "forms/message_box.h"

#include "forms/back_end.h"
#include "forms/held_scroll_bar.h"

namespace forms {
namespace {

std::function<void(const Text&)>& handler() {
    static std::function<void(const Text&)> instance;
    return instance;
}

} // namespace

Text MessageBoxTitle() { return Translate("forms::MsgBox", "Verantes Mirrors"); }

void MsgBox(const Text& prompt, std::function<void()> then) {
    ReleaseHeldScrollBar();
    if (handler()) {
        handler()(prompt);
        if (then)
            then();
        return;
    }
    ShowMessageBox(prompt, std::move(then));
}

void SetMessageBoxHandler(std::function<void(const Text&)> h) { handler() = std::move(h); }

} // namespace forms
