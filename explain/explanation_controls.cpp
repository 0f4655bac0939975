#include "explain/explanation_controls.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/screen_metrics.h"

namespace explanation_controls {

forms::Font TimesNewRoman(double pointSize, bool bold) {
    return {"Times New Roman", pointSize, bold};
}

forms::Label* AddHeading(forms::Form& form, const forms::Text& caption, const forms::Place& place,
                         const forms::Font& font) {
    forms::Label* heading =
        forms::AddLabel(form, caption, place, {font, forms::WindowBackground()});
    heading->SendToBack();
    heading->MakeHeading();
    return heading;
}

forms::TextBox* AddExplanationBox(forms::Form& form, forms::Label& heading,
                                  const forms::Text& designText, const forms::Place& place,
                                  const forms::Font& font) {
    forms::TextBox* box = forms::AddTextBox(form, place, font);
    box->SetText(designText);
    heading.Names(*box);
    return box;
}

void PlaceOverMostOfTheDisplay(forms::Form& form) {
    form.SetWidth(forms::Screen::Width() * 0.9);
    form.SetHeight(forms::Screen::Height() * 0.9);
    form.SetTop(0);
    form.SetLeft(0);
}

} // namespace explanation_controls
