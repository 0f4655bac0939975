// What screen readers are told after a change and during an animation, on the headless back end,
// which keeps each form's announcements for the test to read.
#include "app/screen_transitions.h"
#include "composite/prosegisisferas.h"
#include "curves/simianaklasis.h"
#include "forms/animation.h"
#include "forms/announcer.h"
#include "forms/frame_clock.h"
#include "forms/headless/announcements.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Said = std::vector<std::string>;

// What the form announced since the last look.
Said SaidBy(const forms::Form& form) {
    Said said;
    for (const forms::Text& text : forms::headless::Announced(form))
        said.push_back(text.Utf8());
    forms::headless::ForgetAnnounced(form);
    return said;
}

struct PartsCase {
    forms::ResultParts heard, now;
    std::string said;
};

TEST(ChangedParts, AreTheShownPartsThatDifferFromThoseHeard) {
    const std::vector<PartsCase> cases = {
        {{}, {"2 reflection points", ""}, "2 reflection points"},
        {{"2 reflection points", ""}, {"2 reflection points", ""}, ""},
        {{"2 reflection points", "image at X"},
         {"2 reflection points", "image at Y"},
         "image at Y"},
        {{"2 reflection points", "image at X"},
         {"3 reflection points", "image at Y"},
         "3 reflection points; image at Y"},
        {{"2 reflection points", "image at X"}, {"2 reflection points", ""}, ""},
        {{"2 reflection points", ""}, {"2 reflection points", "image at X"}, "image at X"},
    };
    for (const PartsCase& c : cases)
        EXPECT_EQ(forms::ChangedParts(c.heard, c.now).Utf8(), c.said) << c.said;
}

class Announcements : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        InstallScreenTransitions();
        forms::FramePauseMilliseconds = 0;
    }

    // The screens share their values with the tests that run after these in the same process.
    void TearDown() override {
        StartValues();
        prosegisisferas().HScroll1->SetValue(73);
        prosegisisferas().HScroll3->SetValue(1);
    }

    static void StartValues() {
        Anaklasis& mirror = anaklasis();
        mirror.Check1->SetValue(0);
        mirror.protosimio->SetValue(70);
        mirror.DEYTEROSIMIO->SetValue(50);
        mirror.Allagigonias->SetValue(135);
    }

    // The concave mirror at the designed start: A at 70 %, 135°, B at 50 %, two points.
    static Anaklasis& OpenMirror() {
        eisagogiki().Show();
        eisagogiki().Command1->Click();
        StartValues();
        simianaklasis().Command2->Click();
        SaidBy(anaklasis());
        return anaklasis();
    }
};

struct Step {
    std::string what;
    std::function<void(Anaklasis&)> act;
    Said said;
};

// A step that leaves the count alone says nothing, one that changes it says the count alone, and
// the school theory's image point is said where it is shown and moved.
TEST_F(Announcements, TheConcaveMirrorSaysWhatAChangeChanged) {
    Anaklasis& mirror = OpenMirror();
    const auto setBar = [](forms::ScrollBar* Anaklasis::*bar, int value) {
        return [bar, value](Anaklasis& m) { (m.*bar)->SetValue(value); };
    };
    const auto theory = [](int on) { return [on](Anaklasis& m) { m.Check1->SetValue(on); }; };
    const std::vector<Step> steps = {
        {"A at 71 %", setBar(&Anaklasis::protosimio, 71), {}},
        {"A at 54 %", setBar(&Anaklasis::protosimio, 54), {"4 reflection points"}},
        {"A at 200 %", setBar(&Anaklasis::protosimio, 200), {"1 reflection point"}},
        {"B at 51 %", setBar(&Anaklasis::DEYTEROSIMIO, 51), {}},
        {"B at 50 %", setBar(&Anaklasis::DEYTEROSIMIO, 50), {}},
        {"the school theory on", theory(1), {"image point at 44 % of the radius, -45°"}},
        {"A at 1 %",
         setBar(&Anaklasis::protosimio, 1),
         {"2 reflection points; image point at 1 % of the radius, -45°"}},
        {"A at 2 %", setBar(&Anaklasis::protosimio, 2), {"image point at 2 % of the radius, -45°"}},
        {"the school theory off", theory(0), {}},
        {"the initial angle at 151°", setBar(&Anaklasis::Allagigonias, 151), {}},
    };
    for (const Step& step : steps) {
        step.act(mirror);
        EXPECT_EQ(SaidBy(mirror), step.said) << step.what;
    }
}

TEST_F(Announcements, TheAnimatedSolutionSaysItsStartEachPointAndItsEnd) {
    Anaklasis& mirror = OpenMirror();
    mirror.Command4->Click();
    forms::RunFramesUntilIdle();
    EXPECT_EQ(SaidBy(mirror),
              (Said{"Animation started. Space: pause, Esc: stop", "reflection point at 127.3°",
                    "reflection point at -103.4°", "Animation ended: 2 reflection points"}));
    // Its end said the count: a step that keeps it says nothing more.
    mirror.protosimio->SetValue(71);
    EXPECT_EQ(SaidBy(mirror), Said{});
}

TEST_F(Announcements, FollowTheCurvesSaysItsStartAndEndAndKeepsItsMessages) {
    OpenMirror();
    eisagogiki().Show();
    eisagogiki().Command1->Click();
    Simianaklasis& curves = simianaklasis();
    SaidBy(curves);
    curves.Command5->Click();
    forms::RunFramesUntilIdle();
    EXPECT_EQ(SaidBy(curves),
              (Said{"Animation started. Space: pause, Esc: stop", "Animation ended"}));
}

TEST_F(Announcements, TheCompositeMirrorSaysHowManyMirrorsWereBuiltWhenThatChanges) {
    eisagogiki().Show();
    eisagogiki().katoptra->Click();
    Prosegisisferas& composite = prosegisisferas();
    EXPECT_EQ(SaidBy(composite), Said{}) << "its description says it as it opens";
    const std::vector<std::pair<std::function<void()>, Said>> steps = {
        {[&] { composite.HScroll3->SetValue(10); }, {"6 of 10 mirrors built"}},
        {[&] { composite.HScroll1->SetValue(74); }, {"7 of 10 mirrors built"}},
        {[&] { composite.Check1->SetValue(1); }, {}},
        {[&] { composite.Check1->SetValue(0); }, {}},
        {[&] { composite.HScroll3->SetValue(7); }, {"7 of 7 mirrors built"}},
    };
    for (const auto& [act, said] : steps) {
        act();
        EXPECT_EQ(SaidBy(composite), said);
    }
}

} // namespace
