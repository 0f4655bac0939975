#include "app/program_icon.h"
#include "app/screen_transitions.h"
#include "app/startup.h"
#include "app/translation.h"
#include "forms/projector_look.h"
#include "forms/qt/desktop_forms.h"
#include "forms/qt/fonts.h"
#include "forms/qt/stage.h"
#include "introduction/eisagogiki.h"

#include <QApplication>

namespace {

// Task bars and docks match windows to the menu entry by the window class, which the toolkit
// takes from the application name; the desktop entry's StartupWMClass names the same class.
void IdentifyTheProgramToTheDesktop() {
    QCoreApplication::setApplicationName("verantes-mirrors");
    QGuiApplication::setDesktopFileName("org.verantes.Mirrors");
    GiveWindowsTheProgramIconAfterTheFirstFrame();
}

} // namespace

int main(int argc, char* argv[]) {
    RefuseToStartWithoutDisplay();
    PreferTheXWindowSystem();
    QApplication app(argc, argv);
    IdentifyTheProgramToTheDesktop();
    forms::InstallFontSubstitutes();
    forms::InstallDesktopForms();
    // Before the first screen is made: every screen translates its texts as it creates them.
    InstallTranslation(QLocale::system());
    // All the screens in one window instead of a window each, chosen before the first screen is
    // made; that one window needs no placing, also on Wayland.
    if (QCoreApplication::arguments().contains("--single-window"))
        forms::UseStage();
    else
        WarnWhereScreensCannotBePlaced();
    InstallScreenTransitions();
    // Every screen is a window of its own; the program ends only through its end commands.
    QApplication::setQuitOnLastWindowClosed(false);
    // Not remembered: the next lesson may be on a monitor.
    forms::SetProjectorLook(QCoreApplication::arguments().contains("--projector"));
    Eisagogiki& introduction = eisagogiki();
    // While the introduction is shown: its texts need the fonts only as they are drawn. Listed
    // sooner, on two cores, they slowed the connection to the accessibility bus that the
    // introduction's first control waits for as it is made.
    const forms::FontListing fonts;
    introduction.Show();
    return app.exec();
}
