#pragma once

#include "forms/pixels.h"
#include "forms/projector_look.h"

#include <functional>
#include <vector>

namespace forms {

// Where the texts of a picture stand, and how much they grow in the projector look. A grown text
// may not cover a text, a control or an edge that it clears at its designed size: the growth of
// the whole picture is lowered until none does, so that its texts keep one size.
class TextPlacement {
  public:
    // A text's box in client pixels at a growth.
    using BoxAt = std::function<PixelBox(double growth)>;
    using Boxes = std::vector<PixelBox>;

    // The growth texts are drawn with now.
    double Growth() const;
    // The look's own growth again, for a picture drawn afresh in a newly chosen look.
    void StartAfresh();

    // Places a text; false when the picture's growth had to be lowered for it, and every text
    // is to be placed and drawn again. A blank text takes its place but is no text to see.
    bool Place(const BoxAt& boxAt, bool blank, const std::function<Boxes()>& controls,
               PixelSize client);
    // Where the texts to see stand, as large as drawn.
    Boxes Placed() const;
    void Clear() { placed_.clear(); }

  private:
    struct PlacedText {
        BoxAt boxAt;
        PixelBox designed, grown;
        bool blank;
    };
    bool clearAt(double growth, const PlacedText& text, const Boxes& controls,
                 PixelSize client) const;

    std::vector<PlacedText> placed_;
    double growth_ = kProjectorTextGrowth;
};

} // namespace forms
