#pragma once

// The program readied, and its concave-mirror screen opened, as the benchmarks drive them.
#include "curves/simianaklasis.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"

#include "app/screen_transitions.h"
#include "forms/controls.h"
#include "forms/qt/desktop_forms.h"
#include "forms/qt/fonts.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QPushButton>

namespace bench {

// What the program readies before its first screen, for the benchmarks that open its screens.
inline void SetUpLikeTheProgram() {
    forms::InstallFontSubstitutes();
    forms::InstallDesktopForms();
    InstallScreenTransitions();
    QApplication::setQuitOnLastWindowClosed(false);
}

// The angle curves' screen as "How many points" opens it, or "BACK" on the mirror screen
// returns to it, so that no other screen is open beside it.
inline void OpenCurvesScreen() {
    if (WidgetOf(anaklasis())->isVisible())
        anaklasis().Command1->Click();
    if (!WidgetOf(simianaklasis())->isVisible())
        eisagogiki().Command1->Click();
}

// The mirror screen as "How many points" and then "Total number of point" leave it, with the
// school theory and its zoom window switched on or off.
inline Anaklasis& OpenMirrorScreen(bool schoolTheory) {
    if (!WidgetOf(anaklasis())->isVisible()) {
        OpenCurvesScreen();
        simianaklasis().Command2->Click();
    }
    Anaklasis& screen = anaklasis();
    screen.Check1->SetValue(schoolTheory ? 1 : 0);
    screen.Check2->SetValue(schoolTheory ? 1 : 0);
    return screen;
}

} // namespace bench
