#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/animation.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"
#include "forms/qt/canvas_pixels.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

TEST(CurvesScreen, HowManyPointsShowsTheCurvesWithItsTwoWindows) {
    OpenCurvesWithStartValues();
    EXPECT_TRUE(simianaklasis().Visible());
    EXPECT_TRUE(parastasi().Visible());
    EXPECT_TRUE(etiketa().Visible());
    EXPECT_EQ(geometry::TheScene().curveLast, 271);
    EXPECT_EQ(simianaklasis().Command2->Caption().Utf8(), "Total number of point");
}

TEST(CurvesScreen, TotalNumberOfPointOpensTheMirrorWithTheDiagramBesideIt) {
    OpenCurvesWithStartValues();
    simianaklasis().Command2->Click();
    Anaklasis& mirror = anaklasis();
    EXPECT_TRUE(mirror.Visible());
    EXPECT_FALSE(simianaklasis().Visible());
    EXPECT_TRUE(parastasi().Visible());
    EXPECT_TRUE(etiketa().Visible());
    EXPECT_FALSE(parastasi().Line3.Visible());
    EXPECT_NEAR(parastasi().Left(), mirror.Width(), forms::TwipsPerPixel());
    EXPECT_NEAR(etiketa().Left(), mirror.Width(), forms::TwipsPerPixel());
    EXPECT_FALSE(simianaklasis().Shape2->Visible());
    EXPECT_FALSE(simianaklasis().Shape3->Visible());
    EXPECT_EQ(geometry::TheScene().pointCount, 2);
}

// Nothing that stands for no sample: the small window is cleared before the mirror is drawn
// in it again, and the tracing lines and markers stay hidden until a trace moves them.
void ExpectFreshSmallWindow(const forms::DrawRecording& ops) {
    ASSERT_FALSE(ops.empty());
    const auto cleared = std::find_if(ops.begin(), ops.end(), [](const forms::DrawOp& op) {
        return op.kind == forms::DrawOp::Kind::Cls;
    });
    ASSERT_NE(cleared, ops.end());
    EXPECT_TRUE(std::none_of(ops.begin(), cleared, [](const forms::DrawOp& op) {
        return op.kind != forms::DrawOp::Kind::Cls;
    }));
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [](const forms::DrawOp& op) {
        return op.kind == forms::DrawOp::Kind::Print;
    }));
    Parastasi& diagram = parastasi();
    for (const forms::LineControl* line : {&diagram.Line1, &diagram.Line2, &diagram.Line3}) {
        EXPECT_FALSE(line->Visible());
        EXPECT_EQ(line->BorderWidth(), 1);
    }
    EXPECT_FALSE(simianaklasis().Shape2->Visible());
    EXPECT_FALSE(simianaklasis().Shape3->Visible());
}

TEST(CurvesScreen, SmallWindowStartsAfreshAfterTheMirrorScreenAndATrace) {
    OpenMirror(90, 90, 60);
    {
        Recording back({&parastasi()});
        QTest::mouseClick(WidgetOf(anaklasis().Command1), Qt::LeftButton); // BACK
        ExpectFreshSmallWindow(back.ops);
    }
    forms::FramePauseMilliseconds = 0;
    forms::SetMessageBoxHandler([](const forms::Text&) {});
    QTest::mouseClick(WidgetOf(simianaklasis().Command5), Qt::LeftButton); // FOLLOW THE CURVES
    forms::RunFramesUntilIdle();
    forms::SetMessageBoxHandler({});
    QTest::mouseClick(WidgetOf(simianaklasis().Command3), Qt::LeftButton); // BACK
    Recording again({&parastasi()});
    QTest::mouseClick(WidgetOf(eisagogiki().Command1), Qt::LeftButton); // How many points
    ExpectFreshSmallWindow(again.ops);
}

// The three lines rest at the mirror's point at 80 degrees, shown where that point is a sample:
// on the first arc, which runs from the initial angle down to 0.
TEST(CurvesScreen, TracingLinesRestAt80DegreesWhereThatIsASample) {
    struct Case {
        int initialAngle;
        bool shown;
    };
    const Case cases[] = {{135, true}, {80, true}, {180, true}, {79, false}, {10, false}};
    for (const Case& c : cases) {
        OpenMirror(70, 50, c.initialAngle);
        QTest::mouseClick(WidgetOf(anaklasis().Command1), Qt::LeftButton); // BACK
        Parastasi& diagram = parastasi();
        for (const forms::LineControl* line : {&diagram.Line1, &diagram.Line2, &diagram.Line3})
            EXPECT_EQ(line->Visible(), c.shown) << c.initialAngle;
    }
}

// The legend and the drawing window accompany the curves screen and leave with it.
TEST(CurvesScreen, BackHidesTheDrawingWindowAndTheLegend) {
    OpenCurvesWithStartValues();
    simianaklasis().Command3->Click();
    EXPECT_FALSE(simianaklasis().Visible());
    EXPECT_FALSE(parastasi().Visible());
    EXPECT_FALSE(etiketa().Visible());
    EXPECT_TRUE(eisagogiki().Visible());
}

// Coming back to the curves draws them afresh: drawn again over the first drawing, their smoothed
// edges would darken and every later redraw would draw them twice.
TEST(CurvesScreen, ComingBackShowsTheCurvesAndLegendAsTheFirstTime) {
    OpenCurvesWithStartValues();
    const QImage curves = forms::qt::ScreenImage(simianaklasis()).copy();
    const QImage legend = forms::qt::ScreenImage(etiketa()).copy();
    simianaklasis().Command3->Click();
    eisagogiki().Command1->Click();
    EXPECT_EQ(forms::qt::ScreenImage(simianaklasis()), curves);
    EXPECT_EQ(forms::qt::ScreenImage(etiketa()), legend);
}

TEST(CurvesScreenDeathTest, EndEndsTheProgram) {
    EXPECT_EXIT(
        {
            OpenCurvesWithStartValues();
            simianaklasis().Command4->Click();
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
