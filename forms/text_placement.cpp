#include "forms/text_placement.h"

#include <algorithm>

namespace forms {
namespace {

// A grown text ending at the very edge looks cut off; it keeps a margin where it had one.
constexpr double kEdgeMarginPixels = 6;

// A box's two edges along one axis; a negative width or height counts back from its left or top.
struct Edges {
    double low, high;
};

Edges Across(const PixelBox& box) {
    const double other = box.left + box.width;
    return box.width < 0 ? Edges{other, box.left} : Edges{box.left, other};
}

Edges Down(const PixelBox& box) {
    const double other = box.top + box.height;
    return box.height < 0 ? Edges{other, box.top} : Edges{box.top, other};
}

// How far two boxes run side by side along an axis; nothing or less where they do not meet.
double Shared(Edges a, Edges b) { return std::min(a.high, b.high) - std::max(a.low, b.low); }

// Boxes that share more than a pixel's width and height.
bool Overlap(const PixelBox& a, const PixelBox& b) {
    return Shared(Across(a), Across(b)) > 1 && Shared(Down(a), Down(b)) > 1;
}

// Whether inner lies wholly inside outer, edges included. A box without width or height holds
// nothing and lies nowhere: a blank text is never held to the edges.
bool Holds(Edges outer, Edges inner) {
    return outer.low != outer.high && inner.low != inner.high && inner.low >= outer.low &&
           inner.high <= outer.high;
}

bool Contains(const PixelBox& outer, const PixelBox& inner) {
    return Holds(Across(outer), Across(inner)) && Holds(Down(outer), Down(inner));
}

} // namespace

double TextPlacement::Growth() const { return std::min(growth_, TextGrowthInLook()); }

void TextPlacement::StartAfresh() { growth_ = TextGrowthInLook(); }

bool TextPlacement::Place(const BoxAt& boxAt, bool blank, const std::function<Boxes()>& controls,
                          PixelSize client) {
    PlacedText text{boxAt, boxAt(1), {}, blank};
    if (Growth() <= 1) {
        text.grown = text.designed;
        placed_.push_back(std::move(text));
        return true;
    }
    const Boxes controlBoxes = controls();
    double growth = Growth();
    while (growth > 1 && !clearAt(growth, text, controlBoxes, client))
        growth = std::max(1.0, growth - 0.05);
    if (growth < Growth()) {
        growth_ = growth;
        return false;
    }
    text.grown = boxAt(growth);
    placed_.push_back(std::move(text));
    return true;
}

bool TextPlacement::clearAt(double growth, const PlacedText& text, const Boxes& controls,
                            PixelSize client) const {
    const PixelBox box = text.boxAt(growth);
    const PixelBox whole{0, 0, static_cast<double>(client.width),
                         static_cast<double>(client.height)};
    const PixelBox inside{kEdgeMarginPixels, kEdgeMarginPixels,
                          whole.width - kEdgeMarginPixels - kEdgeMarginPixels,
                          whole.height - kEdgeMarginPixels - kEdgeMarginPixels};
    for (const PixelBox& area : {whole, inside})
        if (!Contains(area, box) && Contains(area, text.designed))
            return false;
    const auto newlyCovered = [&](const PixelBox& other, const PixelBox& otherDesigned) {
        return Overlap(other, box) && !Overlap(otherDesigned, text.designed);
    };
    return std::none_of(controls.begin(), controls.end(),
                        [&](const PixelBox& c) { return newlyCovered(c, c); }) &&
           std::none_of(placed_.begin(), placed_.end(), [&](const PlacedText& other) {
               const bool asPlaced = growth == Growth();
               return newlyCovered(asPlaced ? other.grown : other.boxAt(growth), other.designed);
           });
}

TextPlacement::Boxes TextPlacement::Placed() const {
    Boxes boxes;
    for (const PlacedText& text : placed_)
        if (!text.blank)
            boxes.push_back(text.grown);
    return boxes;
}

} // namespace forms
