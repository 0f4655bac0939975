#include "curves/etiketa.h"

#include "curves/mirror_problem.h"
#include "forms/lazy_screen.h"
#include "forms/screen_metrics.h"

using namespace forms;

Etiketa::Etiketa() : Form(tr("LEGEND"), forms::kWhite, Frame::Companion) {
    curves::ExplainWithMirrorExplanations(*this);
    move(qRound(ToPixels(7140)), qRound(ToPixels(5565)));
    SetClientSize(4680, 3135);
    // Nothing here to operate: the keyboard stays on the screen the legend accompanies.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

forms::Text Etiketa::PictureCaption() const { return curves::SceneCaption(); }

Etiketa& etiketa() {
    static LazyScreen<Etiketa> screen;
    return screen();
}
