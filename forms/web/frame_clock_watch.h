#pragma once

namespace forms {
class Form;
}

// What the page's events tell a running animation's frame clock.
namespace forms::web {

// Space pauses and resumes, Esc stops; whether a clock took the key.
bool AnimationTakesKey(int key);
void AnimationWindowClosing(const Form& window);

} // namespace forms::web
