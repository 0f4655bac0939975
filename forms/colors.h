#pragma once

#include <cstdint>

namespace forms {

// A colour as the screens name it, in the classic 0..255 channels.
struct Color {
    std::uint8_t red = 0, green = 0, blue = 0;
    bool operator==(const Color&) const = default;
};

constexpr Color RGB(int r, int g, int b) {
    return {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g),
            static_cast<std::uint8_t>(b)};
}

inline constexpr Color kBlack = RGB(0, 0, 0);
inline constexpr Color kWhite = RGB(255, 255, 255);

// The two system colours the screens name; both are white on an ordinary desktop theme.
constexpr Color WindowBackground() { return kWhite; }
constexpr Color TitleBarText() { return kWhite; }

} // namespace forms
