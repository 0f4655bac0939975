#include "forms/text_placement.h"

#include <algorithm>

namespace forms {
namespace {

// A grown text ending at the very edge looks cut off; it keeps a margin where it had one.
constexpr double kEdgeMarginPixels = 6;

// Boxes that share more than a pixel's width and height.
bool Overlap(const QRectF& a, const QRectF& b) {
    const QRectF common = a.intersected(b);
    return common.width() > 1 && common.height() > 1;
}

} // namespace

double TextPlacement::Growth() const { return std::min(growth_, TextGrowthInLook()); }

void TextPlacement::StartAfresh() { growth_ = TextGrowthInLook(); }

bool TextPlacement::Place(const BoxAt& boxAt, bool blank, const std::function<Boxes()>& controls,
                          QSizeF client) {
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
                            QSizeF client) const {
    const QRectF box = text.boxAt(growth);
    const QRectF whole(QPointF(0, 0), client);
    const QRectF inside = whole.adjusted(kEdgeMarginPixels, kEdgeMarginPixels, -kEdgeMarginPixels,
                                         -kEdgeMarginPixels);
    for (const QRectF& area : {whole, inside})
        if (!area.contains(box) && area.contains(text.designed))
            return false;
    const auto newlyCovered = [&](const QRectF& other, const QRectF& otherDesigned) {
        return Overlap(other, box) && !Overlap(otherDesigned, text.designed);
    };
    return std::none_of(controls.begin(), controls.end(),
                        [&](const QRectF& c) { return newlyCovered(c, c); }) &&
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
