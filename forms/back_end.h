#pragma once

#include "forms/text.h"

#include <functional>

// What each back end of the forms layer (the toolkit's, or the headless one) provides to the
// layer's own code, besides the forms, controls, canvas pixels and frame-clock watch it makes.
namespace forms {

// The display the screens are laid out for, in device-independent pixels.
struct DisplayInfo {
    double widthPixels, heightPixels;
    double dotsPerInch;
};
DisplayInfo PrimaryDisplay();

// Runs the call from the event loop, after what is already waiting there.
void PostToEventLoop(std::function<void()> call);
// Turns the event loop, waiting for events, for as long as the condition holds.
void TurnEventLoopWhile(const std::function<bool()>& condition);

// A box with the prompt and an OK button; `then` runs once the user has pressed OK.
void ShowMessageBox(const Text& prompt, std::function<void()> then);

} // namespace forms
