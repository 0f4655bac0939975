#pragma once

#include "forms/text.h"

#include <vector>

namespace forms {

class Form;

// A screen's result in parts, each in a place of its own (the number of reflection points, the
// image point); an empty part is one the picture does not show.
using ResultParts = std::vector<Text>;

// The parts that are shown, in order, joined into one text as a listener hears them, and as a
// picture's caption carries them.
Text JoinedParts(const ResultParts& parts);

// The parts of the new result that are shown and differ from those heard before, joined into one
// short text; empty when nothing a listener heard has changed.
Text ChangedParts(const ResultParts& heard, const ResultParts& now);

// What a screen reader hears of a screen's result after a change: only what the change made
// different, once. A scroll bar's step that leaves the result alone adds nothing to the value the
// reader already says of the bar, and an unchanged result is never said again.
class ResultAnnouncer {
  public:
    explicit ResultAnnouncer(Form& screen) : screen_(screen) {}

    // After a change of the user's: says the parts that differ from those heard.
    void Changed(const ResultParts& now);
    // A result the user has heard otherwise (in the description of a screen just opened, at the
    // end of an animation): nothing is said, and later changes are told against it.
    void Heard(const ResultParts& now) { heard_ = now; }

  private:
    Form& screen_;
    ResultParts heard_;
};

} // namespace forms
