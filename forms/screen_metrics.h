#pragma once

// Places and sizes of the screens are designed in twips, 1440 to the inch.
namespace forms {

constexpr double kTwipsPerInch = 1440.0;

// The smallest display the screens are laid out for, 1024x768 pixels at 96 dots per inch, in
// twips. On a display that is smaller in logical pixels (a large QT_SCALE_FACTOR) a pixel holds
// more twips, so that every screen keeps its proportions instead of running off the display.
constexpr double kSmallestDisplayWidth = 15360;
constexpr double kSmallestDisplayHeight = 11520;

// The toolkit leaves parts of its windows black and texts undrawn at a scale factor below 1, so
// such a factor is drawn here instead, through the twips and the fonts, with the toolkit at 1.
// Called once, before the application exists.
void SetSmallScaleFactor(double factor);

// The screens are laid out as on a display of this size in device-independent pixels instead of
// the primary display: the stage's client area, when every form is a part of one window. Called
// once, before any form exists.
void LayOutAsOnDisplayOf(int widthPixels, int heightPixels);

// Twips in one device-independent pixel: from the primary screen's logical DPI, more on a display
// (or stage) smaller than the smallest laid out for.
double TwipsPerPixel();
double ToPixels(double twips);
double ToTwips(double pixels);

// How much smaller than its designed size in points a control's font is drawn, as its twips are:
// 1 on any display of at least the smallest size, less below it.
double FontScale();

namespace Screen {
double Width();  // the display's (or the stage's) width in twips
double Height(); // the display's (or the stage's) height in twips
} // namespace Screen

} // namespace forms
