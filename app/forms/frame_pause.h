#pragma once

namespace forms {

// How long an animation holds each frame. Tests set it to 0 to run animations at full speed.
extern int FramePauseMilliseconds;

// Puts what has been drawn so far on the screen and holds it for FramePauseMilliseconds.
// Events keep flowing meanwhile, so run it under an InputBlocker to keep the user's input out.
void ShowFrameAndPause();

} // namespace forms
