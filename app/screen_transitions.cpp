#include "app/screen_transitions.h"

#include "composite/prosegisisferas.h"
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "explain/explanations.h"
#include "geometry/scene.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/beside_mirror.h"
#include "navigation/navigation.h"

using navigation::Transition;

namespace {

// The curves are drawn for A and B as the mirror screen's scroll bars place them. The first use
// of the mirror screen loads it, and its Load draws with pi and the radius, so those come first.
void SetUpAngleCurves() {
    geometry::TheScene().SetUnits();
    anaklasis().PlaceAandBFromScrollBars();
    ShowAngleCurves();
}

void HowManyPoints() {
    SetUpAngleCurves();
    simianaklasis().Show();
    etiketa().Show();
}

void CompositeMirror() {
    prosegisisferas().Build();
    prosegisisferas().Show();
}

void TotalNumberOfPoint() {
    etiketa().Hide();
    Anaklasis& mirror = anaklasis();
    mirror.Cls();
    mirror.Show();
    simianaklasis().Hide();
    DrawMirrorWithAngleDiagram();
}

void CurvesBack() {
    parastasi().SetVisible(false);
    eisagogiki().Show();
    simianaklasis().Hide();
}

void MirrorBack() {
    SetUpAngleCurves();
    anaklasis().Hide();
    simianaklasis().Show();
}

void CompositeIntroduction() {
    prosegisisferas().Hide();
    eisagogiki().Show();
}

void Navigate(Transition transition) {
    switch (transition) {
    case Transition::HowManyPoints:
        return HowManyPoints();
    case Transition::CompositeMirror:
        return CompositeMirror();
    case Transition::TotalNumberOfPoint:
        return TotalNumberOfPoint();
    case Transition::AnimatedSolution:
        return forms::Start(RunAnimatedSolution());
    case Transition::CurvesBack:
        return CurvesBack();
    case Transition::MirrorBack:
        return MirrorBack();
    case Transition::MirrorExplanations:
        return ShowConcaveMirrorExplanations();
    case Transition::CompositeIntroduction:
        return CompositeIntroduction();
    case Transition::CompositeExplanations:
        return ShowCompositeMirrorExplanations();
    }
}

} // namespace

void InstallScreenTransitions() { navigation::Install(&Navigate); }
