#include "explain/sxoliasferas.h"

#include "explain/explanation_controls.h"
#include "forms/colors.h"
#include "forms/lazy_screen.h"

using namespace forms;
using namespace explanation_controls;

Sxoliasferas::Sxoliasferas() : Form(tr("EXPLANATIONS"), WindowBackground()) {
    SetClientSize(7575, 6510);
    CloseWithEscape();
    // The main screen must stay usable beside and below the explanations.
    OfferNoMaximising();

    Label1 = AddHeading(*this, tr("Angles"), {0, 0, 2175, 375}, TimesNewRoman(8.25, true));
    Text1 = AddExplanationBox(*this, *Label1, "Text1", {0, 240, 7095, 975}, TimesNewRoman(9));
    Label2 = AddHeading(*this, tr("How to see the incident and reflected rays"),
                        {0, 1200, 6975, 255}, TimesNewRoman(9, true));
    Text2 = AddExplanationBox(*this, *Label2, "Text2", {0, 1440, 7095, 855}, TimesNewRoman(9));
    Label4 = AddHeading(*this, tr("Mirrors to the right and mirrors to the left"),
                        {0, 2280, 3330, 225}, TimesNewRoman(9, true));
    // This heading takes the width of its caption on one line.
    Label4->FitOneLine();
    Text4 = AddExplanationBox(*this, *Label4, "Text4", {0, 2520, 7095, 1695}, DefaultControlFont());
    Label3 = AddHeading(*this, tr("Parabolas"), {0, 4320, 2895, 255}, TimesNewRoman(9, true));
    Text3 = AddExplanationBox(*this, *Label3, "Text3", {0, 4560, 7095, 1695}, TimesNewRoman(9));
}

Sxoliasferas& sxoliasferas() {
    static LazyScreen<Sxoliasferas> screen;
    return screen();
}
