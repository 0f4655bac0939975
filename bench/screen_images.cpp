// Saves a picture of every window of every screen in its fullest state, as the window draws itself
// with its controls, in both looks, so that a change can be checked pixel by pixel against the
// pictures before it (scripts/compare-screens does so across two commits):
//   screen_images DIR      writes DIR/<screen>-<look>-<window>.png
// The windows' places and sizes follow the display's: run it on a private X server of the size
// to check, without a window manager.
#include "bench/mirror_screen.h"
#include "composite/prosegisisferas.h"
#include "forms/animation.h"
#include "forms/canvas.h"
#include "forms/form.h"
#include "forms/frame_clock.h"
#include "forms/projector_look.h"
#include "navigation/navigation.h"
#include "tests/support/widgets.h"

#include <QApplication>
#include <QDir>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeinfo>

namespace {

using navigation::Transition;

// The screen's class names its picture.
QString ScreenName(const forms::Form& form) {
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(form).name(), nullptr, nullptr, nullptr), &std::free);
    return QString::fromLatin1(name ? name.get() : typeid(form).name());
}

void saveShownPictures(const QString& dir, const QString& name) {
    QApplication::processEvents();
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        const forms::Form* form = forms::qt::FormOf(widget);
        if (form && widget->isVisible())
            widget->grab().save(
                QDir(dir).filePath(QString("%1-%2-%3.png")
                                       .arg(name, forms::ProjectorLook() ? "projector" : "designed",
                                            ScreenName(*form))));
    }
}

void hideEveryScreen() {
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (forms::Form* form = forms::qt::FormOf(widget))
            form->Hide();
}

// Left, ten mirrors, every mirror's rays and the parabolas.
void heaviestComposite() {
    Prosegisisferas& s = prosegisisferas();
    s.HScroll1->SetValue(73);
    s.HScroll2->SetValue(10);
    s.HScroll3->SetValue(10);
    s.Option1->Click();
    s.Check1->SetValue(1);
    for (forms::CheckBox* box : s.zeropoint)
        box->SetValue(1);
    s.Cls();
    s.Build();
}

void saveEveryScreen(const QString& dir) {
    hideEveryScreen();
    eisagogiki().Show();
    saveShownPictures(dir, "introduction");

    bench::OpenMirrorScreen(true);
    saveShownPictures(dir, "concave");
    navigation::Go(Transition::MirrorExplanations);
    saveShownPictures(dir, "concave-explanations");
    hideEveryScreen();

    // The animation's last frame: the points it found, with their rays, list and labels.
    bench::OpenMirrorScreen(false);
    navigation::Go(Transition::AnimatedSolution);
    forms::RunFramesUntilIdle();
    saveShownPictures(dir, "animation");

    navigation::Go(Transition::MirrorBack);
    saveShownPictures(dir, "curves");
    hideEveryScreen();

    eisagogiki().Show();
    navigation::Go(Transition::CompositeMirror);
    heaviestComposite();
    saveShownPictures(dir, "composite");
    navigation::Go(Transition::CompositeExplanations);
    saveShownPictures(dir, "composite-explanations");
    hideEveryScreen();
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::SetUpLikeTheProgram();
    // The animation at full speed: only its last frame is saved.
    forms::FramePauseMilliseconds = 0;
    const QString dir = argc > 1 ? argv[1] : ".";
    for (const bool projector : {false, true}) {
        forms::SetProjectorLook(projector);
        saveEveryScreen(dir);
    }
    return 0;
}
