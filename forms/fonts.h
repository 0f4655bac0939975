#pragma once

#include <string>

namespace forms {

// The face a screen gets when its design names none.
inline constexpr const char* kDefaultFontFamily = "MS Sans Serif";
inline constexpr double kDefaultFontSize = 8.25;

// A font as the screens were designed with it, in points.
struct Font {
    std::string family = kDefaultFontFamily;
    double pointSize = kDefaultFontSize;
    bool bold = false;
    bool italic = false;
};

} // namespace forms
