#include "app/forms/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace forms {

static QScreen& primaryScreen() { return *QGuiApplication::primaryScreen(); }

double TwipsPerPixel() { return kTwipsPerInch / primaryScreen().logicalDotsPerInchX(); }
double ToPixels(double twips) { return twips / TwipsPerPixel(); }
double ToTwips(double pixels) { return pixels * TwipsPerPixel(); }

double Screen::Width() { return ToTwips(primaryScreen().geometry().width()); }
double Screen::Height() { return ToTwips(primaryScreen().geometry().height()); }

} // namespace forms
