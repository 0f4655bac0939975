#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "introduction/eisagogiki.h"
#include "navigation/navigation.h"
#include "tests/random_user/navigation_model.h"
#include "tests/random_user/shown_screens.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

using navigation::Command;
using navigation::Transition;

// The navigator carries out every transition as the model of the user's commands says: one walk
// takes each transition at least once, from each screen it can be taken from.
TEST(Navigator, EveryTransitionShowsTheScreensTheModelExpects) {
    struct Step {
        Transition transition;
        Command command;
    };
    const Step walk[] = {
        {Transition::HowManyPoints, Command::HowManyPoints},
        {Transition::TotalNumberOfPoint, Command::TotalNumberOfPoint},
        {Transition::MirrorExplanations, Command::MirrorExplanations},
        {Transition::AnimatedSolution, Command::AnimatedSolution},
        {Transition::MirrorBack, Command::MirrorBack},
        {Transition::AnimatedSolution, Command::AnimatedSolution},
        {Transition::MirrorBack, Command::MirrorBack},
        {Transition::CurvesBack, Command::CurvesBack},
        {Transition::CompositeMirror, Command::CompositeMirror},
        {Transition::CompositeExplanations, Command::CompositeExplanations},
        {Transition::CompositeIntroduction, Command::CompositeIntroduction},
        {Transition::HowManyPoints, Command::HowManyPoints},
    };
    forms::FramePauseMilliseconds = 0;
    eisagogiki().Show();
    navigation::Model model;
    int step = 0;
    for (const Step& s : walk) {
        navigation::Go(s.transition);
        forms::RunFramesUntilIdle();
        QCoreApplication::processEvents();
        model.Apply(s.command);
        EXPECT_EQ(ShownScreens(), model.visible)
            << "step " << step << ": expected " << navigation::Describe(model.visible) << ", shown "
            << navigation::Describe(ShownScreens());
        ++step;
    }
}
