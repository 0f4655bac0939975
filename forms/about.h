#pragma once

#include "forms/text.h"

namespace forms {

// What the picture menu's About entry says, on every back end.
Text AboutText();

} // namespace forms
