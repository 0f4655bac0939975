#include "forms/projector_look.h"

#include <algorithm>
#include <cmath>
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

double luminance(const QColor& c) {
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// Scaling the three channels alike keeps hue and saturation.
QColor scaled(const QColor& c, double factor) {
    return QColor::fromRgbF(static_cast<float>(c.redF() * factor),
                            static_cast<float>(c.greenF() * factor),
                            static_cast<float>(c.blueF() * factor));
}

QColor darkened(const QColor& designed) {
    double factor = 1;
    QColor shade = designed;
    while (ContrastRatio(shade, Qt::white) < kDarkenedContrastOnWhite && factor > 0) {
        factor -= 1.0 / 256;
        shade = scaled(designed, factor);
    }
    return QColor(shade.rgb());
}

} // namespace

bool ProjectorLook() { return projectorLook; }

void SetProjectorLook(bool on) {
    projectorLook = on;
    for (const auto& follow : followers())
        follow();
}

void WhenLookChanges(std::function<void()> follow) { followers().push_back(std::move(follow)); }

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor ColorInLook(const QColor& designed, const QColor& background) {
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
