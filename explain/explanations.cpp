#include "explain/explanations.h"

#include "explain/explananaklasis.h"
#include "explain/explanation_controls.h"
#include "explain/explanation_texts.h"
#include "explain/sxoliasferas.h"

#include <QPlainTextEdit>

#include <iterator>

using namespace explanation_texts;

// Every opening places, resizes and rewrites the screen, so a second click while it is open
// undoes whatever the reader did to it. The screens stay modeless beside their main screens.

static_assert(std::size(kConcaveMirror) == std::tuple_size_v<decltype(Explananaklasis::Text1)>);

void ShowConcaveMirrorExplanations() {
    Explananaklasis& screen = EXPLANANAKLASIS();
    explanation_controls::PlaceOverMostOfTheDisplay(screen);
    for (std::size_t i = 0; i < screen.Text1.size(); ++i)
        screen.Text1[i]->setPlainText(kConcaveMirror[i]);
    screen.Show();
}

void ShowCompositeMirrorExplanations() {
    Sxoliasferas& screen = sxoliasferas();
    explanation_controls::PlaceOverMostOfTheDisplay(screen);
    screen.Text1->setPlainText(kCompositeAngles);
    screen.Text2->setPlainText(kCompositeRays);
    screen.Text3->setPlainText(kCompositeParabolas);
    screen.Text4->setPlainText(kCompositeMirrorsRightAndLeft);
    screen.Show();
}
