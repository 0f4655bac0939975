#pragma once

#include "forms/text.h"

#include <vector>

namespace forms {
class Form;
}

namespace forms::headless {

// What a form of the headless back end announced, oldest first, for tests to read; no one hears
// it otherwise.
const std::vector<Text>& Announced(const Form& form);
void ForgetAnnounced(const Form& form);

} // namespace forms::headless
