#include "curves/parastasi.h"
#include "forms/animation.h"
#include "forms/format.h"
#include "forms/frame_clock.h"
#include "forms/message_box.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <numbers>
#include <string>
#include <vector>

using geometry::Scene;

namespace {

// What the user sees at each crossing message.
struct Crossing {
    QString message;
    int line1Width, line2Width;
};

class FollowTheCurves : public ::testing::Test {
  protected:
    void SetUp() override {
        forms::FramePauseMilliseconds = 0;
        OpenCurvesWithStartValues();
        forms::SetMessageBoxHandler([this](const forms::Text& prompt) {
            crossings.push_back({forms::ToQt(prompt), parastasi().Line1.BorderWidth(),
                                 parastasi().Line2.BorderWidth()});
        });
    }
    void TearDown() override { forms::SetMessageBoxHandler({}); }

    void Follow() {
        QTest::mouseClick(WidgetOf(simianaklasis().Command5), Qt::LeftButton);
        forms::RunFramesUntilIdle();
    }

    std::vector<Crossing> crossings;
};

// The reflection points the mirror screen stores for the same A and B, in the order the trace
// meets them: down the first arc from the direction of A, then down the second arc.
std::vector<QString> StoredPointsInTraceOrder() {
    Scene search = geometry::TheScene();
    search.FindReflectionPoints();
    std::vector<double> first, second;
    for (int k = 1; k <= search.pointCount; ++k) {
        const double degrees = search.point[k].angle * 180 / std::numbers::pi;
        (degrees > 0 ? first : second).push_back(degrees);
    }
    std::vector<QString> messages;
    for (std::vector<double>* arc : {&first, &second}) {
        std::sort(arc->begin(), arc->end(), std::greater<>());
        for (const double degrees : *arc)
            messages.push_back(forms::ToQt(forms::Format(degrees, "0")));
    }
    return messages;
}

std::vector<QString> AnglesIn(const std::vector<Crossing>& crossings) {
    std::vector<QString> angles;
    for (const Crossing& c : crossings) {
        EXPECT_TRUE(c.message.startsWith("Angle at which the two points are joined= "));
        angles.push_back(c.message.section(' ', -1));
    }
    return angles;
}

struct Arrangement {
    int protosimio, deyterosimio, allagigonias;
    std::vector<QString> angles;
};

// One set-up after another, as a user changes them on the mirror screen and goes BACK to trace
// the curves: the curve tables of a larger set-up stay behind the end of a smaller one.
TEST_F(FollowTheCurves, ReportsExactlyTheStoredReflectionPoints) {
    const Arrangement arrangements[] = {
        {70, 50, 135, {"127", "-103"}},
        {20, 110, 10, {"-178"}},       // B outside the mirror: the green curve jumps at 0
        {90, 90, 10, {"5", "-175"}},   // both points fall on samples
        {50, 50, 120, {"60", "-120"}}, // the second point lies next to the seam between the arcs
        {90, 90, 60, {"46", "30", "14", "-150"}}, // the most points there can be
    };
    for (const Arrangement& setUp : arrangements) {
        SCOPED_TRACE(setUp.allagigonias);
        OpenMirror(setUp.protosimio, setUp.deyterosimio, setUp.allagigonias);
        QTest::mouseClick(WidgetOf(anaklasis().Command1), Qt::LeftButton); // BACK
        crossings.clear();
        Follow();
        const std::vector<QString> angles = AnglesIn(crossings);
        EXPECT_EQ(angles, StoredPointsInTraceOrder());
        EXPECT_EQ(angles, setUp.angles);
    }
}

TEST_F(FollowTheCurves, BothLinesWidenAtACrossingAndNarrowAfterwards) {
    Follow();
    ASSERT_FALSE(crossings.empty());
    for (const Crossing& c : crossings) {
        EXPECT_EQ(c.line1Width, 3);
        EXPECT_EQ(c.line2Width, 3);
    }
    EXPECT_EQ(parastasi().Line1.BorderWidth(), 1);
    EXPECT_EQ(parastasi().Line2.BorderWidth(), 1);
}

TEST_F(FollowTheCurves, HidesTheMarkersAndTheDrawingWindowAtTheEnd) {
    Follow();
    Simianaklasis& curves = simianaklasis();
    EXPECT_FALSE(curves.Shape2->Visible());
    EXPECT_FALSE(curves.Shape3->Visible());
    EXPECT_FALSE(parastasi().Visible());
    EXPECT_FALSE(parastasi().Line1.Visible());
    EXPECT_FALSE(parastasi().Line2.Visible());
    EXPECT_FALSE(parastasi().Line3.Visible());
}

// The last sample: the markers sit on the curves at its angle, and the drawing window shows its
// point P with its three lines and its angle at the centre.
TEST_F(FollowTheCurves, LastSampleShowsItsPointAndItsAngle) {
    Recording recording({&parastasi()});
    Follow();
    const Scene& s = geometry::TheScene();
    const int last = s.curveLast;
    Simianaklasis& curves = simianaklasis();
    const double height =
        curves.ToUser({0, 0}).y - curves.ToUser({0, curves.Shape2->PixelPlace().height}).y;
    const double unitsPerPixel = 1 / curves.PixelsPerUnitX();
    EXPECT_NEAR(curves.PlaceOf(*curves.Shape2).x, s.curveTheta[last], unitsPerPixel);
    EXPECT_NEAR(curves.PlaceOf(*curves.Shape2).y, s.curveA[last] + height / 2, height / 10);
    EXPECT_NEAR(curves.PlaceOf(*curves.Shape3).y, s.curveB[last] + height / 2, height / 10);

    const std::vector<QString> texts = PrintedTexts(recording.ops);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back(), QString::fromUtf8("θ=") + QString::number(s.curveTheta[last]));
    const double t = s.curveTheta[last] * std::numbers::pi / 180;
    const forms::Segment radius = parastasi().Line3.Ends();
    EXPECT_NEAR(radius.to.x, s.radius * std::cos(t), 1e-9);
    EXPECT_NEAR(radius.to.y, s.radius * std::sin(t), 1e-9);
    EXPECT_NEAR(parastasi().Line2.Ends().from.x, s.ax, 1e-9);
    EXPECT_NEAR(parastasi().Line1.Ends().from.x, s.bx, 1e-9);
}

} // namespace
