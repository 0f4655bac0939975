#include "forms/form.h"

#include <algorithm>
#include <cmath>

// What a form does the same on every back end: its controls placed in its user scale, and the
// handlers its screen gives it.
namespace forms {

namespace {
// A zoom on an image almost at infinity can put a control millions of pixels away, or leave a
// scale so flat that its pixels are not numbers at all. No window is that large, and a back end's
// integer coordinates must not overflow when it adds a control's size to its place.
double ControlPixels(double pixels) {
    constexpr double kFarthest = 1 << 24;
    return std::isnan(pixels) ? 0 : std::clamp(WholePixels(pixels), -kFarthest, kFarthest);
}
} // namespace

void Form::PlaceAt(Control& control, double x, double y) {
    const PixelBox place = control.PixelPlace();
    const Point2 pixel = ToPixel(x, y);
    control.SetPixelPlace(
        {ControlPixels(pixel.x), ControlPixels(pixel.y), place.width, place.height});
}

Point2 Form::PlaceOf(const Control& control) const {
    const PixelBox place = control.PixelPlace();
    return ToUser({place.left, place.top});
}

double Form::WidthOf(const Control& control) const {
    return control.PixelPlace().width / PixelsPerUnitX();
}

void Form::SetHeightOf(Control& control, double height) {
    PixelBox place = control.PixelPlace();
    place.height = ControlPixels(std::abs(ToPixel(0, height).y - ToPixel(0, 0).y));
    control.SetPixelPlace(place);
}

void Form::ShowExplanations() const {
    if (explanations_)
        explanations_();
}

void Form::Closing() const {
    if (onClose_)
        onClose_();
}

} // namespace forms
