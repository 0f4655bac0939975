// Saves the pictures of the heaviest screens, as drawn on the display, in both looks, so that a
// change to the drawing layer can be checked pixel by pixel against the pictures before it:
//   screen_images DIR      writes DIR/<screen>-<look>-<window>.png
// Run it under a private X server at 1920 x 1080, as the benchmarks.
#include "bench/mirror_screen.h"
#include "composite/prosegisisferas.h"
#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/projector_look.h"
#include "navigation/navigation.h"

#include <QApplication>
#include <QDir>

namespace {

void saveShownPictures(const QString& dir, const QString& name) {
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* form = dynamic_cast<forms::Form*>(widget);
        if (form && form->isVisible())
            form->ScreenImage().save(
                QDir(dir).filePath(QString("%1-%2-%3.png")
                                       .arg(name, forms::ProjectorLook() ? "projector" : "designed",
                                            form->metaObject()->className())));
    }
}

void heaviestComposite() {
    Prosegisisferas& s = prosegisisferas();
    s.HScroll1->SetValue(73);
    s.HScroll2->SetValue(10);
    s.HScroll3->SetValue(10);
    s.Option1->click();
    s.Check1->SetValue(1);
    for (forms::CheckBox* box : s.zeropoint)
        box->SetValue(1);
    s.Cls();
    s.Build();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::SetUpLikeTheProgram();
    const QString dir = argc > 1 ? argv[1] : ".";
    for (const bool projector : {false, true}) {
        forms::SetProjectorLook(projector);
        bench::OpenMirrorScreen(true);
        saveShownPictures(dir, "concave");
        anaklasis().Hide();
        heaviestComposite();
        saveShownPictures(dir, "composite");
        prosegisisferas().Hide();
    }
    // Afterwards, so that the pictures above stay as they were before it was added.
    for (const bool projector : {false, true}) {
        forms::SetProjectorLook(projector);
        bench::OpenMirrorScreen(true);
        navigation::Go(navigation::Transition::MirrorBack);
        saveShownPictures(dir, "curves");
        simianaklasis().Hide();
    }
    return 0;
}
