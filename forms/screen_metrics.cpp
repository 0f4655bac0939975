#include "forms/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <optional>

namespace forms {

static double smallScaleFactor = 1;

void SetSmallScaleFactor(double factor) { smallScaleFactor = factor; }

static std::optional<QSizeF> stageSize;

void LayOutAsOnDisplayOf(int widthPixels, int heightPixels) {
    stageSize = QSizeF(widthPixels, heightPixels);
}

static QScreen& primaryScreen() { return *QGuiApplication::primaryScreen(); }

static QSizeF displaySize() {
    return stageSize.value_or(QSizeF(primaryScreen().geometry().size()));
}

static double designedTwipsPerPixel() {
    return kTwipsPerInch / primaryScreen().logicalDotsPerInchX();
}

// A small scale factor makes the display larger in logical pixels, each of them a fraction of a
// device-independent one.
double TwipsPerPixel() {
    const QSizeF logical = displaySize() / smallScaleFactor;
    const double perLogicalPixel =
        std::max({designedTwipsPerPixel(), kSmallestDisplayWidth / logical.width(),
                  kSmallestDisplayHeight / logical.height()});
    return perLogicalPixel / smallScaleFactor;
}

double ToPixels(double twips) { return twips / TwipsPerPixel(); }
double ToTwips(double pixels) { return pixels * TwipsPerPixel(); }

double FontScale() { return designedTwipsPerPixel() / TwipsPerPixel(); }

double Screen::Width() { return ToTwips(displaySize().width()); }
double Screen::Height() { return ToTwips(displaySize().height()); }

} // namespace forms
