#include "explain/explananaklasis.h"

#include "explain/explanation_controls.h"
#include "forms/colors.h"
#include "forms/lazy_screen.h"

using namespace forms;
using namespace explanation_controls;

// Designed smaller than its contents: only the resizing on opening reveals them all.
Explananaklasis::Explananaklasis() : Form(tr("EXPLANATIONS"), WindowBackground()) {
    SetClientSize(4680, 3135);
    CloseWithEscape();
    // The main screen must stay usable beside and below the explanations.
    OfferNoMaximising();

    const Font heading = TimesNewRoman(9, true);
    const Font text = DefaultControlFont();
    Label1[0] =
        AddHeading(*this, tr("THE PROBLEM OF JOINING TWO POINTS A and B THROUGH REFLECTION"),
                   {0, 0, 7095, 375}, heading);
    Text1[0] = AddExplanationBox(*this, *Label1[0], "Text1", {0, 360, 7815, 1095}, text);
    Label1[1] =
        AddHeading(*this, tr("THE FOLLOWING ANGLE AND THE DOUBLING OF REFLECTION (2*REFLECTION)"),
                   {0, 1440, 7215, 375}, heading);
    Text1[1] = AddExplanationBox(*this, *Label1[1], "Text1", {0, 1800, 7815, 855}, text);
    Label1[2] = AddHeading(*this, tr("THE 'FIRST CUT' AND THE 'SECOND CUT'"), {0, 2640, 4215, 375},
                           heading);
    Text1[2] = AddExplanationBox(*this, *Label1[2], "Text1", {0, 2880, 7815, 735}, text);
    Label1[3] =
        AddHeading(*this, tr("CONNECTION WITH THE THEORY OF MIRRORS AS IT IS TAUGHT IN SCHOOLS"),
                   {0, 3600, 7455, 375}, heading);
    Text1[3] = AddExplanationBox(*this, *Label1[3], "Text1", {0, 3840, 7815, 1695}, text);
    // The last text goes on under the school theory's heading.
    Text1[4] = AddExplanationBox(*this, *Label1[3], "Text1", {0, 5520, 7815, 2295}, text);
}

Explananaklasis& EXPLANANAKLASIS() {
    static LazyScreen<Explananaklasis> screen;
    return screen();
}
