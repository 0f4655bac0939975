#include "curves/etiketa.h"

#include "curves/mirror_problem.h"
#include "forms/lazy_screen.h"
#include "forms/screen_metrics.h"

using namespace forms;

Etiketa::Etiketa() : Form(tr("LEGEND"), forms::kWhite, Frame::Companion) {
    curves::ExplainWithMirrorExplanations(*this);
    SetLeft(7140);
    SetTop(5565);
    SetClientSize(4680, 3135);
}

forms::Text Etiketa::PictureCaption() const { return curves::SceneCaption(); }

Etiketa& etiketa() {
    static LazyScreen<Etiketa> screen;
    return screen();
}
