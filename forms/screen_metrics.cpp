/*
 * Converts between twips and device-independent pixels. The scale factor and the stage's size are
 * kept here and read afresh at each conversion, so both must be set before anything is laid out.
 * Fonts shrink by the same ratio as places and sizes.
 */
#include "forms/screen_metrics.h"

#include "forms/back_end.h"

#include <algorithm>
#include <optional>

namespace forms {

static double smallScaleFactor = 1;

void SetSmallScaleFactor(double factor) { smallScaleFactor = factor; }

struct Size {
    double width, height;
};

static std::optional<Size> stageSize;

void LayOutAsOnDisplayOf(int widthPixels, int heightPixels) {
    stageSize = Size{double(widthPixels), double(heightPixels)};
}

static Size displaySize() {
    if (stageSize)
        return *stageSize;
    const DisplayInfo display = PrimaryDisplay();
    return {display.widthPixels, display.heightPixels};
}

// The density comes from the primary display even when a stage supplies the size.
static double designedTwipsPerPixel() { return kTwipsPerInch / PrimaryDisplay().dotsPerInch; }

// A small scale factor makes the display larger in logical pixels, each of them a fraction of a
// device-independent one.
double TwipsPerPixel() {
    const Size display = displaySize();
    const Size logical{display.width / smallScaleFactor, display.height / smallScaleFactor};
    // The largest ratio wins, so both directions fit: 800x600 at 96 dots per inch and factor 1
    // gives max(15, 19.2, 19.2) = 19.2.
    const double perLogicalPixel =
        std::max({designedTwipsPerPixel(), kSmallestDisplayWidth / logical.width,
                  kSmallestDisplayHeight / logical.height});
    return perLogicalPixel / smallScaleFactor;
}

double ToPixels(double twips) { return twips / TwipsPerPixel(); }
double ToTwips(double pixels) { return pixels * TwipsPerPixel(); }

double FontScale() { return designedTwipsPerPixel() / TwipsPerPixel(); }

double Screen::Width() { return ToTwips(displaySize().width); }
double Screen::Height() { return ToTwips(displaySize().height); }

} // namespace forms
