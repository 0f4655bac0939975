#include "tests/random_user/shown_screens.h"

#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "explain/explananaklasis.h"
#include "explain/sxoliasferas.h"
#include "forms/qt/form_window.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"

#include <QApplication>

using navigation::Screen;

std::optional<Screen> ScreenOf(QWidget* window) {
    const forms::Form* form = forms::qt::FormOf(window);
    if (dynamic_cast<const Eisagogiki*>(form))
        return Screen::Introduction;
    if (dynamic_cast<const Simianaklasis*>(form))
        return Screen::Curves;
    if (dynamic_cast<const Parastasi*>(form))
        return Screen::Drawing;
    if (dynamic_cast<const Etiketa*>(form))
        return Screen::Legend;
    if (dynamic_cast<const Anaklasis*>(form))
        return Screen::Mirror;
    if (dynamic_cast<const Tomes*>(form))
        return Screen::Zoom;
    if (dynamic_cast<const Prosegisisferas*>(form))
        return Screen::Composite;
    if (dynamic_cast<const Sxoliasferas*>(form))
        return Screen::CompositeExplanations;
    if (dynamic_cast<const Explananaklasis*>(form))
        return Screen::MirrorExplanations;
    return std::nullopt;
}

navigation::Visible ShownScreens() {
    navigation::Visible shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (const auto screen = ScreenOf(window); screen && window->isVisible())
            shown.set(static_cast<int>(*screen));
    return shown;
}
