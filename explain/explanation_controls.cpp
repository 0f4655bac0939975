#include "explain/explanation_controls.h"

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/screen_metrics.h"

namespace explanation_controls {

QFont TimesNewRoman(double pointSize, bool bold) {
    return forms::DesignedFont("Times New Roman", pointSize, bold);
}

forms::Label* AddHeading(forms::Form& form, const forms::Text& caption, const forms::Place& place,
                         const QFont& font) {
    forms::Label* heading =
        forms::AddLabel(form, caption, place, {font, forms::WindowBackground()});
    heading->setTextFormat(Qt::PlainText);
    heading->lower();
    return heading;
}

forms::TextBox* AddExplanationBox(forms::Form& form, const forms::Text& designText,
                                  const forms::Place& place, const QFont& font) {
    forms::TextBox* box = forms::AddTextBox(form, place, font);
    box->SetText(designText);
    // One designed box is a line and a half too short for its text: let the reader scroll there.
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    return box;
}

void OfferNoMaximising(forms::Form& form) {
    form.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowCloseButtonHint);
}

void PlaceOverMostOfTheDisplay(forms::Form& form) {
    form.SetWidth(forms::Screen::Width() * 0.9);
    form.SetHeight(forms::Screen::Height() * 0.9);
    form.SetTop(0);
    form.SetLeft(0);
}

} // namespace explanation_controls
