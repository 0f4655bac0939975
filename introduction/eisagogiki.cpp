#include "introduction/eisagogiki.h"

#include "forms/controls.h"
#include "forms/fonts.h"
#include "forms/lazy_screen.h"
#include "forms/program_end.h"
#include "forms/screen_metrics.h"
#include "navigation/navigation.h"

using namespace forms;
using navigation::Transition;

namespace {
Font SansSerif(double size, bool bold = false) { return {"MS Sans Serif", size, bold}; }
} // namespace

Eisagogiki::Eisagogiki() : Form(tr("INTRODUCTION"), RGB(224, 224, 224)) {
    SetLeft(60);
    SetTop(405);
    SetClientSize(4680, 3135);
    // The introduction is the program's main window: closing it ends the program like "End".
    OnClose(End);

    Label* title =
        AddLabel(*this, tr("Two reflection problems that Verantes dealt with"),
                 {1200, 0, 6735, 1095}, {SansSerif(18), RGB(192, 255, 192), TextAlign::Centre});
    title->MakeHeading();
    Label* compositeProblem = AddLabel(
        *this,
        tr("a) The problem of lack of focus in a spherical mirror. A way to concentrate light "
           "by means of a composite mirror"),
        {240, 1440, 9735, 1455}, {SansSerif(13.5), RGB(192, 255, 255)});
    Label* pointsProblem = AddLabel(
        *this,
        tr("b) The famous Verantes problem of how many points on the surface of the mirror "
           "can connect throught reflection two other points (A and B) . There is  shown a "
           "connection with the theory of paraxial rays which is  taught regularly  in "
           "schools"),
        {240, 2280, 9735, 1815}, {SansSerif(13.5), RGB(192, 255, 255)});
    AddLabel(*this, tr("Verantes Mirrors: a drawing aid for the physics classroom"),
             {1080, 1200, 7455, 375});

    katoptra = AddButton(*this, tr("Composite Spherical Mirror"), {840, 4560, 3255, 1095},
                         SansSerif(12, true));
    katoptra->SetFaceColor(RGB(255, 192, 192));
    Command1 =
        AddButton(*this, tr("How many points"), {4200, 4560, 3255, 1095}, SansSerif(12, true));
    Command1->SetFaceColor(RGB(255, 192, 255));
    Command2 = AddButton(*this, tr("End"), {3120, 6000, 1815, 735}, SansSerif(12, true));
    // Each paragraph tells of the problem its button opens: a screen reader reads it with the
    // button, where its user is, not only when reading the window through.
    compositeProblem->Describes(*katoptra);
    pointsProblem->Describes(*Command1);

    katoptra->OnClick([this] { katoptra_Click(); });
    Command1->OnClick([this] { Command1_Click(); });
    Command2->OnClick([this] { Command2_Click(); });
}

void Eisagogiki::Load() {
    SetWidth(Screen::Width());
    SetHeight(Screen::Height());
    SetLeft(0);
    SetTop(0);
}

void Eisagogiki::Command1_Click() { navigation::Go(Transition::HowManyPoints); }

void Eisagogiki::katoptra_Click() { navigation::Go(Transition::CompositeMirror); }

void Eisagogiki::Command2_Click() { End(); }

Eisagogiki& eisagogiki() {
    static LazyScreen<Eisagogiki> screen;
    return screen();
}
