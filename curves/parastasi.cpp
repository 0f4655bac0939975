#include "curves/parastasi.h"

#include "curves/mirror_problem.h"
#include "forms/lazy_screen.h"
#include "forms/screen_metrics.h"

using namespace forms;

Parastasi::Parastasi()
    : Form("", RGB(224, 224, 224), Frame::BorderlessCompanion), Line1(AddLine(RGB(0, 192, 0))),
      Line2(AddLine(RGB(255, 0, 0))), Line3(AddLine(forms::kBlack)) {
    curves::ExplainWithMirrorExplanations(*this);
    SetLeft(0);
    SetTop(0);
    SetClientSize(4680, 3195);
}

forms::Text Parastasi::PictureCaption() const { return curves::SceneCaption(); }

void Parastasi::HideTracingLines() {
    for (LineControl* line : {&Line1, &Line2, &Line3}) {
        line->SetVisible(false);
        line->SetBorderWidth(1);
    }
}

void Parastasi::ShowBeside(Form& screen) {
    SetLeft(screen.Width());
    SetHeight(Screen::Height() / 3);
    SetWidth(Height());
    Accompany(screen);
    SetVisible(true);
    Show();
}

void Parastasi::ScaleToMirror(double r) {
    Scale(-1.1 * r, 1.1 * r, 1.1 * r, -1.1 * r);
    AutoRedraw = false;
}

Parastasi& parastasi() {
    static LazyScreen<Parastasi> screen;
    return screen();
}
