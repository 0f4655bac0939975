#include "forms/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace forms {

static double smallScaleFactor = 1;

void SetSmallScaleFactor(double factor) { smallScaleFactor = factor; }

static QScreen& primaryScreen() { return *QGuiApplication::primaryScreen(); }

static double designedTwipsPerPixel() {
    return kTwipsPerInch / primaryScreen().logicalDotsPerInchX();
}

// A small scale factor makes the display larger in logical pixels, each of them a fraction of a
// device-independent one.
double TwipsPerPixel() {
    const QSizeF logical = QSizeF(primaryScreen().geometry().size()) / smallScaleFactor;
    const double perLogicalPixel =
        std::max({designedTwipsPerPixel(), kSmallestDisplayWidth / logical.width(),
                  kSmallestDisplayHeight / logical.height()});
    return perLogicalPixel / smallScaleFactor;
}

double ToPixels(double twips) { return twips / TwipsPerPixel(); }
double ToTwips(double pixels) { return pixels * TwipsPerPixel(); }

double FontScale() { return designedTwipsPerPixel() / TwipsPerPixel(); }

double Screen::Width() { return ToTwips(primaryScreen().geometry().width()); }
double Screen::Height() { return ToTwips(primaryScreen().geometry().height()); }

} // namespace forms
