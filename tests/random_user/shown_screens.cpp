#include "tests/random_user/shown_screens.h"

#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "explain/explananaklasis.h"
#include "explain/sxoliasferas.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"

#include <QApplication>

using navigation::Screen;

std::optional<Screen> ScreenOf(QWidget* window) {
    if (dynamic_cast<Eisagogiki*>(window))
        return Screen::Introduction;
    if (dynamic_cast<Simianaklasis*>(window))
        return Screen::Curves;
    if (dynamic_cast<Parastasi*>(window))
        return Screen::Drawing;
    if (dynamic_cast<Etiketa*>(window))
        return Screen::Legend;
    if (dynamic_cast<Anaklasis*>(window))
        return Screen::Mirror;
    if (dynamic_cast<Tomes*>(window))
        return Screen::Zoom;
    if (dynamic_cast<Prosegisisferas*>(window))
        return Screen::Composite;
    if (dynamic_cast<Sxoliasferas*>(window))
        return Screen::CompositeExplanations;
    if (dynamic_cast<Explananaklasis*>(window))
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
