#pragma once

#include "forms/controls.h"
#include "forms/form.h"

// The pieces both explanation screens are made of.
namespace explanation_controls {

forms::Font TimesNewRoman(double pointSize, bool bold = false);

// A heading on the screen's own white, kept beneath the text boxes it may overlap.
forms::Label* AddHeading(forms::Form& form, const forms::Text& caption, const forms::Place& place,
                         const forms::Font& font);

// A locked box whose text wraps at its width, named by the heading it stands under; one too short
// for its text lets the reader scroll.
forms::TextBox* AddExplanationBox(forms::Form& form, forms::Label& heading,
                                  const forms::Text& designText, const forms::Place& place,
                                  const forms::Font& font);

// The top-left corner of the display with nine tenths of its width and height.
void PlaceOverMostOfTheDisplay(forms::Form& form);

} // namespace explanation_controls
