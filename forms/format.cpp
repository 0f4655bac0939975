#include "forms/format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace forms {
namespace {

// Never through the locale: the designed decimal point stays in Greek, whose own is a comma. The
// browser edition's library cannot write a double with to_chars, but its C library knows no
// locale other than the classic one.
std::string Fixed(double value, int decimals) {
    char digits[64];
#if defined(__cpp_lib_to_chars)
    const auto end =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals)
            .ptr;
    return std::string(digits, end);
#else
    std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    return digits;
#endif
}

} // namespace

Text Format(double value, std::string_view pattern) {
    const std::size_t point = pattern.find('.');
    const int decimals = point == std::string_view::npos ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero, and a value that rounds to zero shows no minus sign.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;
    return Text(Fixed(rounded, decimals));
}

} // namespace forms
