#include "explain/explanations.h"

#include "explain/explananaklasis.h"
#include "explain/explanation_controls.h"
#include "explain/explanation_texts.h"
#include "explain/sxoliasferas.h"
#include "forms/text.h"

#include <iterator>

using namespace explanation_texts;

namespace {
void Write(forms::TextBox& box, const char* text) {
    box.SetText(forms::Translate("explanation_texts", text));
}
} // namespace

// Every opening places, resizes and rewrites the screen, so a second click while it is open
// undoes whatever the reader did to it. The screens stay modeless beside their main screens.

static_assert(std::size(kConcaveMirror) == std::tuple_size_v<decltype(Explananaklasis::Text1)>);

void ShowConcaveMirrorExplanations() {
    Explananaklasis& screen = EXPLANANAKLASIS();
    explanation_controls::PlaceOverMostOfTheDisplay(screen);
    for (std::size_t i = 0; i < screen.Text1.size(); ++i)
        Write(*screen.Text1[i], kConcaveMirror[i]);
    screen.Show();
}

void ShowCompositeMirrorExplanations() {
    Sxoliasferas& screen = sxoliasferas();
    explanation_controls::PlaceOverMostOfTheDisplay(screen);
    Write(*screen.Text1, kCompositeAngles);
    Write(*screen.Text2, kCompositeRays);
    Write(*screen.Text3, kCompositeParabolas);
    Write(*screen.Text4, kCompositeMirrorsRightAndLeft);
    screen.Show();
}
