#include "forms/projector_look.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace forms {
namespace {

bool projectorLook = false;

std::vector<std::function<void()>>& followers() {
    static std::vector<std::function<void()>> all;
    return all;
}

// Once a colour has to be darkened, it is darkened as far as black text needs on white: the
// darkest of the designed greens must still differ in lightness from the designed red for a
// viewer who cannot tell red from green.
constexpr double kDarkenedContrastOnWhite = 4.5;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

// A shade is worked out in sixteen bits a channel and rounded to eight only at the end, so that
// repeated darkening by small steps does not run into the eight-bit steps.
struct FineColor {
    std::uint16_t red, green, blue;
};

constexpr float kFineMax = 65535;

FineColor fine(Color c) {
    return {std::uint16_t(c.red * 257), std::uint16_t(c.green * 257), std::uint16_t(c.blue * 257)};
}

float fraction(std::uint16_t channel) { return channel / kFineMax; }

std::uint8_t coarse(std::uint16_t channel) {
    return static_cast<std::uint8_t>((channel - (channel >> 8) + 0x80) >> 8);
}

double luminance(const FineColor& c) {
    return 0.2126 * linear(fraction(c.red)) + 0.7152 * linear(fraction(c.green)) +
           0.0722 * linear(fraction(c.blue));
}

double contrast(const FineColor& a, const FineColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Scaling the three channels alike keeps hue and saturation.
FineColor scaled(const FineColor& c, double factor) {
    const auto channel = [factor](std::uint16_t designed) {
        const float part = static_cast<float>(fraction(designed) * factor);
        return static_cast<std::uint16_t>(part * kFineMax + 0.5f);
    };
    return {channel(c.red), channel(c.green), channel(c.blue)};
}

// The lightest of the shades in steps of 1/256 that has the contrast. A darker shade never has
// less, so the steps are halved rather than walked: the darkening is worked out for every colour
// of a picture as it is drawn.
Color darkened(Color designed) {
    const FineColor white = fine(kWhite);
    const FineColor start = fine(designed);
    const auto shadeAt = [&](int step) { return scaled(start, 1 - step / 256.0); };
    const auto enough = [&](int step) {
        return contrast(shadeAt(step), white) >= kDarkenedContrastOnWhite;
    };
    int tooLight = -1, darkEnough = 256; // black has every contrast there is on white
    while (darkEnough - tooLight > 1) {
        const int middle = (tooLight + darkEnough) / 2;
        (enough(middle) ? darkEnough : tooLight) = middle;
    }
    const FineColor shade = shadeAt(darkEnough);
    return RGB(coarse(shade.red), coarse(shade.green), coarse(shade.blue));
}

} // namespace

bool ProjectorLook() { return projectorLook; }

void SetProjectorLook(bool on) {
    projectorLook = on;
    for (const auto& follow : followers())
        follow();
}

void WhenLookChanges(std::function<void()> follow) { followers().push_back(std::move(follow)); }

double ContrastRatio(Color a, Color b) { return contrast(fine(a), fine(b)); }

Color ColorInLook(Color designed, Color background) {
    if (!projectorLook || ContrastRatio(designed, background) >= kProjectorContrast)
        return designed;
    return darkened(designed);
}

int LineWidthInLook(int designed) { return projectorLook ? 2 * designed : designed; }

int PointWidthInLook(int designed) {
    return projectorLook ? std::max(kProjectorPointPixels, 2 * designed) : designed;
}

double TextGrowthInLook() { return projectorLook ? kProjectorTextGrowth : 1.0; }

} // namespace forms
