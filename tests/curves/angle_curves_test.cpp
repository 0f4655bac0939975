#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "curves/simianaklasis.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <set>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

DrawRecording ShowCurvesWith(int protosimio, int deyterosimio, int allagigonias) {
    OpenCurvesWithStartValues();
    Anaklasis& mirror = anaklasis();
    mirror.protosimio->SetValue(protosimio);
    mirror.DEYTEROSIMIO->SetValue(deyterosimio);
    mirror.Allagigonias->SetValue(allagigonias);
    mirror.PlaceAandBFromScrollBars();
    Recording rec({&simianaklasis()});
    ShowAngleCurves();
    return rec.ops;
}

struct SampleCase {
    int allagigonias;
    int samples;
};

class Samples : public ::testing::TestWithParam<SampleCase> {};

// The first arc from the initial angle down to 0, then the second from initialAngle - 180 down
// to -180; each sample is plotted red then green and stored as plotted.
TEST_P(Samples, BothArcsInOrderPlottedAndStored) {
    const SampleCase& c = GetParam();
    const DrawRecording ops = ShowCurvesWith(70, 50, c.allagigonias);
    const geometry::Scene& s = geometry::TheScene();
    ASSERT_EQ(s.curveLast, c.samples - 1);
    const auto dots = OfKind(ops, DrawOp::Kind::PSet);
    ASSERT_EQ(dots.size(), 2u * c.samples);
    for (int n = 0; n < c.samples; ++n) {
        const int expected = n <= c.allagigonias ? c.allagigonias - n
                                                 : c.allagigonias - 180 - (n - c.allagigonias - 1);
        ASSERT_EQ(s.curveTheta[n], expected) << n;
        const DrawOp& red = dots[2 * n];
        const DrawOp& green = dots[2 * n + 1];
        EXPECT_EQ(red.color, forms::RGB(255, 0, 0));
        EXPECT_EQ(green.color, forms::RGB(0, 255, 0));
        EXPECT_EQ(red.width, 2);
        EXPECT_EQ(red.x1, expected);
        EXPECT_EQ(red.y1, s.curveA[n]);
        EXPECT_EQ(green.y1, s.curveB[n]);
    }
    EXPECT_EQ(s.curveTheta[c.samples - 1], -180);
}

INSTANTIATE_TEST_SUITE_P(Angles, Samples,
                         ::testing::Values(SampleCase{135, 272}, SampleCase{10, 22},
                                           SampleCase{180, 362}),
                         [](const auto& info) {
                             return "InitialAngle" + std::to_string(info.param.allagigonias);
                         });

// Where the red and green curves cross, the ray from A is reflected through B.
TEST(AngleCurves, CurvesCrossAtTheReflectionPoints) {
    ShowCurvesWith(70, 50, 135);
    const geometry::Scene& s = geometry::TheScene();
    std::vector<int> crossings;
    for (int n = 0; n < s.curveLast; ++n) {
        if (n == 135) // the two arcs meet here in the tables, not on the mirror
            continue;
        const double d0 = s.curveA[n] - s.curveB[n];
        const double d1 = s.curveA[n + 1] - s.curveB[n + 1];
        if ((d0 < 0) != (d1 < 0))
            crossings.push_back(s.curveTheta[n]);
    }
    EXPECT_EQ(crossings, (std::vector<int>{128, -103}));
}

struct OnMirrorCase {
    int protosimio, deyterosimio, allagigonias;
    int index; // the sample whose P falls on A or B
};

class PointOnTheMirror : public ::testing::TestWithParam<OnMirrorCase> {};

TEST_P(PointOnTheMirror, SampleOnTheMirrorPointContinuesItsNeighbour) {
    const OnMirrorCase& c = GetParam();
    const DrawRecording ops = ShowCurvesWith(c.protosimio, c.deyterosimio, c.allagigonias);
    const geometry::Scene& s = geometry::TheScene();
    for (int n = 0; n <= s.curveLast; ++n)
        ASSERT_TRUE(std::isfinite(s.curveA[n]) && std::isfinite(s.curveB[n])) << n;
    for (const DrawOp& dot : OfKind(ops, DrawOp::Kind::PSet))
        ASSERT_TRUE(std::isfinite(dot.y1));
    // The neighbour on the same arc: the angle 0 ends the first arc and starts the second.
    const bool endOfFirstArc = c.index == c.allagigonias;
    const int neighbour = endOfFirstArc ? c.index - 1 : c.index + 1;
    EXPECT_NEAR(s.curveA[c.index], s.curveA[neighbour], 2);
    EXPECT_NEAR(s.curveB[c.index], s.curveB[neighbour], 2);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, PointOnTheMirror,
    ::testing::Values(OnMirrorCase{100, 50, 135, 0}, OnMirrorCase{70, 100, 135, 135},
                      OnMirrorCase{100, 100, 180, 180}, OnMirrorCase{100, 100, 180, 181}),
    [](const auto& info) { return "Sample" + std::to_string(info.param.index); });

// W/1.8 x H/1.2 at the top left, the square drawing window of a third of the display height to
// its right, the legend window filling the rest below it.
TEST(AngleCurves, ThreeWindowsLaidOutFromTheDisplaySize) {
    ShowCurvesWith(70, 50, 135);
    const double w = forms::Screen::Width();
    const double h = forms::Screen::Height();
    const double tolerance = forms::TwipsPerPixel();
    const auto expectPlace = [&](const forms::Form& f, double left, double top, double width,
                                 double height) {
        EXPECT_NEAR(f.Left(), left, tolerance) << f.Caption().Utf8();
        EXPECT_NEAR(f.Top(), top, tolerance);
        EXPECT_NEAR(f.Width(), width, tolerance);
        EXPECT_NEAR(f.Height(), height, tolerance);
    };
    expectPlace(simianaklasis(), 0, 0, w / 1.8, h / 1.2);
    expectPlace(parastasi(), w / 1.8, 0, h / 3, h / 3);
    expectPlace(etiketa(), w / 1.8, h / 3, w - w / 1.8, 2 * h / 3);
    EXPECT_TRUE(simianaklasis().Visible());
    EXPECT_TRUE(parastasi().Visible());
    EXPECT_TRUE(etiketa().Visible());
}

TEST(AngleCurves, LegendAndTracingLines) {
    OpenCurvesWithStartValues();
    Recording rec({&etiketa()});
    ShowAngleCurves();
    const auto texts = PrintedTexts(rec.ops);
    ASSERT_EQ(texts.size(), 9u);
    EXPECT_EQ(texts.front(), "The angle of a radius of a point on the circle");
    EXPECT_EQ(texts[4], " the points at which the red and green curves");
    EXPECT_EQ(texts.back(), "TO CHANGE THE CURVES click on 'total number of point'");
    const auto swatches = OfKind(rec.ops, DrawOp::Kind::Line);
    ASSERT_EQ(swatches.size(), 2u);
    EXPECT_EQ(swatches[0].color, forms::RGB(255, 0, 0));
    EXPECT_EQ(swatches[1].y1, 128);
    const geometry::Scene& s = geometry::TheScene();
    const forms::Segment line2 = parastasi().Line2.Ends();
    EXPECT_EQ(line2.from.x, s.ax);
    EXPECT_NEAR(line2.to.x, 10 * std::cos(80 * std::numbers::pi / 180), 1e-12);
    EXPECT_EQ(parastasi().Line1.Ends().from.x, s.bx);
}

// The dots of the curves and the legend's colour samples are 2 wide, the axes and their grid 1
// wide, in a second showing as in the first, whatever pen the first one left behind.
TEST(AngleCurves, DotsAndSamplesTwoWideAxesOneWideEveryTime) {
    OpenCurvesWithStartValues();
    for (int showing = 1; showing <= 2; ++showing) {
        Recording curves({&simianaklasis()}), legend({&etiketa()});
        ShowAngleCurves();
        const auto widthsOf = [](const DrawRecording& ops, DrawOp::Kind kind) {
            std::set<int> widths;
            for (const DrawOp& op : OfKind(ops, kind))
                widths.insert(op.width);
            return widths;
        };
        EXPECT_EQ(widthsOf(curves.ops, DrawOp::Kind::PSet), std::set<int>{2}) << showing;
        EXPECT_EQ(widthsOf(curves.ops, DrawOp::Kind::Line), std::set<int>{1}) << showing;
        EXPECT_EQ(widthsOf(legend.ops, DrawOp::Kind::Line), std::set<int>{2}) << showing;
    }
}

} // namespace
