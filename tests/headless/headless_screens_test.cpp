// The screens on the headless back end of the forms layer: no window system, no toolkit. They
// open, draw and animate as on the desktop, which shows that nothing of a screen depends on the
// toolkit.
#include "app/screen_transitions.h"
#include "composite/prosegisisferas.h"
#include "curves/simianaklasis.h"
#include "forms/animation.h"
#include "forms/draw_recorder.h"
#include "forms/frame_clock.h"
#include "geometry/scene.h"
#include "introduction/eisagogiki.h"
#include "mirror/anaklasis.h"
#include "mirror/tomes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

namespace {

using forms::DrawOp;

// One way into a screen and the caption expected there. The click and the screen are functions, so
// the forms are reached when the test runs, not while the list of cases is built.
struct Opening {
    std::string name;
    std::function<void()> click;
    std::function<forms::Form&()> screen;
    std::string caption;
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure, where it
// would otherwise dump the struct's bytes.
void PrintTo(const Opening& opening, std::ostream* out) { *out << opening.name; }

class HeadlessScreen : public ::testing::TestWithParam<Opening> {
  protected:
    // Runs once, before the suite's first case. The zero pause is a global setting, so it outlasts
    // the suite.
    static void SetUpTestSuite() {
        InstallScreenTransitions();
        forms::FramePauseMilliseconds = 0;
    }
};

// The result is unsigned, hence the 0u and 10u it is compared with.
std::size_t CountOf(const forms::DrawRecording& ops, DrawOp::Kind kind) {
    return std::count_if(ops.begin(), ops.end(),
                         [kind](const DrawOp& op) { return op.kind == kind; });
}

TEST_P(HeadlessScreen, OpensAndDrawsItsPictureAsOnTheDesktop) {
    eisagogiki().Show();
    // The form is fetched before the click so that the recorder is in place when the click makes
    // it draw.
    forms::Form& screen = GetParam().screen();
    forms::DrawRecording ops;
    screen.SetRecorder(&ops);
    GetParam().click();
    // The form outlives this test while the recording is a local, so the recorder must come off
    // before the function returns.
    screen.SetRecorder(nullptr);
    EXPECT_TRUE(screen.Visible());
    EXPECT_EQ(screen.PictureCaption().Utf8(), GetParam().caption);
    EXPECT_GT(CountOf(ops, DrawOp::Kind::Line), 0u);
    EXPECT_GT(CountOf(ops, DrawOp::Kind::Print), 0u);
}

// The two points named here are the pair the animation test below counts.
const char* const kStartCaption =
    "A at 70 % of the radius, 135°; B at 50 %; 2 reflection points: P1 at -103.4°, P2 at 127.3°";
// The school theory's image point and the bunch's crossings in the zoom window, at the start
// values, are said with the picture.
const char* const kImagePoint = "image point at 31 % of the radius, -45°";
const char* const kCrossings =
    "the bunch's rays cross within 5.3 % of the radius of the image point";

// The mirror is reached through the curves screen, so both clicks come before the boxes are
// ticked. Two cases share this path and differ only in the screen they look at.
void OpenSchoolTheoryWithTheBunch() {
    eisagogiki().Command1->Click();
    simianaklasis().Command2->Click();
    anaklasis().Check1->SetValue(1);
    anaklasis().Check2->SetValue(1);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters and digits. In the joined captions std::string("; ") is needed because two char
// pointers cannot be added.
INSTANTIATE_TEST_SUITE_P(
    BothProblems, HeadlessScreen,
    ::testing::Values(Opening{"HowManyPoints", [] { eisagogiki().Command1->Click(); },
                              []() -> forms::Form& { return simianaklasis(); }, kStartCaption},
                      Opening{"TotalNumberOfPoint",
                              [] {
                                  eisagogiki().Command1->Click();
                                  simianaklasis().Command2->Click();
                              },
                              []() -> forms::Form& { return anaklasis(); }, kStartCaption},
                      Opening{"SchoolTheoryWithTheBunch", OpenSchoolTheoryWithTheBunch,
                              []() -> forms::Form& { return anaklasis(); },
                              kStartCaption + std::string("; ") + kImagePoint + "; " + kCrossings},
                      Opening{"ZoomWindow", OpenSchoolTheoryWithTheBunch,
                              []() -> forms::Form& { return tomes(); },
                              kStartCaption + std::string("; ") + kCrossings},
                      Opening{"CompositeMirror", [] { eisagogiki().katoptra->Click(); },
                              []() -> forms::Form& { return prosegisisferas(); },
                              "Initial angle 73°, mirror angle 10°: 1 of 1 mirrors built; D at 171 "
                              "%, E at 410 % of the radius"}),
    [](const auto& info) { return info.param.name; });

// The animation waits for its frames on the headless event loop and finds both points.
TEST(HeadlessAnimation, TheAnimatedSolutionRunsToItsEnd) {
    // This test has no fixture, so it repeats the suite's setup and can run alone.
    InstallScreenTransitions();
    forms::FramePauseMilliseconds = 0;
    eisagogiki().Show();
    eisagogiki().Command1->Click();
    simianaklasis().Command2->Click();
    forms::DrawRecording ops;
    // Attached only after the mirror has opened, so the Cls count leaves out the opening's own
    // drawing.
    anaklasis().SetRecorder(&ops);
    anaklasis().Command4->Click();
    // The frames run here, so the recorder stays attached until this returns.
    forms::RunFramesUntilIdle();
    anaklasis().SetRecorder(nullptr);
    EXPECT_EQ(geometry::TheScene().pointCount, 2);
    // Each Cls stands for a redrawn frame: a jump straight to the final picture would leave too
    // few, and exactly 10 still fails.
    EXPECT_GT(CountOf(ops, DrawOp::Kind::Cls), 10u) << "too few frames";
}

} // namespace
