#include "forms/format.h"

#include <charconv>
#include <cmath>

namespace forms {

Text Format(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero, and a value that rounds to zero shows no minus sign.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;
    // Never through the locale: the designed decimal point stays in Greek, whose own is a comma.
    char digits[64];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, rounded, std::chars_format::fixed, decimals)
            .ptr;
    return Text(std::string(digits, end));
}

} // namespace forms
