#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The pieces both explanation screens are made of.
namespace explanation_controls {

QFont TimesNewRoman(double pointSize, bool bold = false);

// A heading on the screen's own white, kept beneath the text boxes it may overlap.
forms::Label* AddHeading(forms::Form& form, const forms::Text& caption, const forms::Place& place,
                         const QFont& font);

// A locked box whose text wraps at its width and that shows no scroll bars.
forms::TextBox* AddExplanationBox(forms::Form& form, const forms::Text& designText,
                                  const forms::Place& place, const QFont& font);

// The window offers no maximising: GNOME maximises a window that appears with more than four
// fifths of the display unless it cannot be maximised, and the main screen must stay usable
// beside and below it.
void OfferNoMaximising(forms::Form& form);

// The top-left corner of the display with nine tenths of its width and height.
void PlaceOverMostOfTheDisplay(forms::Form& form);

} // namespace explanation_controls
