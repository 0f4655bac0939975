#pragma once

#include "forms/text.h"

#include <string_view>

namespace forms {

// Number formatting of the classic "0", "0.0" and "0.00" patterns: rounded to as many
// decimals as the pattern shows, a leading minus sign for negative values.
Text Format(double value, std::string_view pattern);

} // namespace forms
