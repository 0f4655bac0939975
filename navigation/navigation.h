#pragma once

// Every way from one screen to another. A screen only asks for a transition; the navigator that
// the program installs at start-up carries it out. It alone knows all the screens, so that no
// screen needs to know another and the screens' folders depend on each other in one direction.
namespace navigation {

enum class Transition {
    HowManyPoints,         // introduction: the curves screen for the mirror's A and B
    CompositeMirror,       // introduction: the composite mirror built afresh
    TotalNumberOfPoint,    // curves screen: the mirror screen with the angle diagram
    AnimatedSolution,      // curves or mirror screen: the animation on the mirror screen
    CurvesBack,            // curves screen: back to the introduction
    MirrorBack,            // mirror screen: the curves screen set up again
    MirrorExplanations,    // mirror screen
    CompositeIntroduction, // composite screen: back to the introduction
    CompositeExplanations, // composite screen
};

using Navigator = void (*)(Transition);

void Install(Navigator navigator);
void Go(Transition transition);

} // namespace navigation
