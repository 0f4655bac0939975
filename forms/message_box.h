#pragma once

#include "forms/text.h"

#include <functional>

namespace forms {

// A message with an OK button only. It keeps the rest of the program's windows out of reach
// while it is up, but the call returns at once: what has to wait for the user goes in `then`,
// which runs once they have pressed OK.
void MsgBox(const Text& prompt, std::function<void()> then = {});
// The title of every message box: the program's name.
Text MessageBoxTitle();

// Tests answer message boxes themselves: while a handler is set it gets the prompt instead of
// a dialog appearing, and `then` runs as soon as it returns. An empty function restores the
// dialog.
void SetMessageBoxHandler(std::function<void(const Text&)> handler);

} // namespace forms
