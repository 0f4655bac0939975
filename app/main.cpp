#include "app/forms/fonts.h"
#include "app/introduction/eisagogiki.h"
#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    RefuseToStartWithoutDisplay();
    QApplication app(argc, argv);
    forms::InstallFontSubstitutes();
    // Every screen is a window of its own; the program ends only through its end commands.
    QApplication::setQuitOnLastWindowClosed(false);
    eisagogiki().Show();
    return app.exec();
}
