#pragma once

// Places and sizes of the screens are designed in twips, 1440 to the inch.
namespace forms {

constexpr double kTwipsPerInch = 1440.0;

// Twips in one device-independent pixel, from the primary screen's logical DPI.
double TwipsPerPixel();
double ToPixels(double twips);
double ToTwips(double pixels);

namespace Screen {
double Width();  // the display's width in twips
double Height(); // the display's height in twips
} // namespace Screen

} // namespace forms
