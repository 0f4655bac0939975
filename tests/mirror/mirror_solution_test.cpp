/*
 * Checks the still picture the mirror screen draws for given settings, and the size and scale of
 * that screen. RedrawMirror returns the recorded operations of one redraw, and the tests pick
 * lines, arcs, circles and prints out of them by kind. Many expected values come from the shared
 * scene behind geometry::TheScene(), so it is read only after RedrawMirror has run. Its points are
 * numbered from 1.
 */
#include "forms/format.h"
#include "forms/screen_metrics.h"
#include "geometry/scene.h"
#include "mirror/mirror_solution.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <optional>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

constexpr double kPi = std::numbers::pi;

// The recording starts after OpenMirror, so drawing done while the screen opens stays out of it.
// The tests that count lines or arcs rely on finding a single picture in the result.
DrawRecording RedrawMirror(int protosimio, int deyterosimio, int allagigonias) {
    OpenMirror(protosimio, deyterosimio, allagigonias);
    Recording rec({&anaklasis()});
    anaklasis().Cls();
    anaklasis().DrawSolution();
    return rec.ops;
}

double Degrees(double radians) { return radians * 180 / kPi; }

struct ListingCase {
    int protosimio, deyterosimio, allagigonias;
    std::vector<forms::Text> labels; // cut label and following angle, by point number
};

class Listing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(Listing, OneLinePerPointFromTheBottomEdgeUp) {
    const ListingCase& c = GetParam();
    const DrawRecording ops = RedrawMirror(c.protosimio, c.deyterosimio, c.allagigonias);
    const geometry::Scene& scene = geometry::TheScene();
    ASSERT_EQ(scene.pointCount, int(c.labels.size()));
    std::vector<DrawOp> listing;
    for (const DrawOp& op : OfKind(ops, DrawOp::Kind::Print))
        if (op.text.Contains("2*REFLECTION"))
            listing.push_back(op);
    ASSERT_EQ(listing.size(), c.labels.size());
    for (int k = 1; k <= scene.pointCount; ++k) {
        const DrawOp& printed = listing[k - 1];
        EXPECT_EQ(printed.text,
                  c.labels[k - 1] + "       2*REFLECTION= " +
                      forms::Format(Degrees(scene.point[k].doubleReflection), "0.00"));
        EXPECT_DOUBLE_EQ(printed.x1, -4);
        EXPECT_DOUBLE_EQ(printed.y1, -20 + k * 10.0 / 6);
    }
}

// The labels are matched character for character and their spacing differs from line to line, so
// keep it exactly as it is. The following angle is 180 minus the initial angle: 180 - 135 = 45 and
// 180 - 60 = 120. Test names come from the number of labels alone and GoogleTest needs them
// unique, so a further case must have another number of points.
INSTANTIATE_TEST_SUITE_P(
    Cases, Listing,
    ::testing::Values(
        ListingCase{70,
                    50,
                    135,
                    {"Second Cut: Following angle= 45.00", "First Cut:Following angle = 45.00"}},
        ListingCase{90,
                    90,
                    60,
                    {"Second  Cut:Following angle= 120.00", "First Cut:Following angle= 120.00",
                     "First Cut:Following angle= 120.00", "First Cut:Following angle= 120.00"}}),
    [](const auto& info) { return std::to_string(info.param.labels.size()) + "Points"; });

// The first cut spans the polar angles from 0 to the initial angle of 135 and so holds 127.33. The
// other point, at -103.37 or equally 256.63, falls on the second cut and is number 1.
TEST(MirrorSolution, StartValuesGiveTwoPointsOneOnEachCut) {
    const DrawRecording ops = RedrawMirror(70, 50, 135);
    const geometry::Scene& scene = geometry::TheScene();
    ASSERT_EQ(scene.pointCount, 2);
    EXPECT_NEAR(Degrees(scene.point[1].angle), -103.37, 0.01);
    EXPECT_NEAR(Degrees(scene.point[2].angle), 127.33, 0.01);
    EXPECT_TRUE(LastPrint(ops, "Second Cut: Following angle= 45.00       2*REFLECTION= 47.12"));
}

// The top edge of a point's label is 0.9 above a point of the upper half and 0.5 below others.
TEST(MirrorSolution, PointLabelsSitAboveUpperPointsAndBelowTheOthers) {
    const DrawRecording ops = RedrawMirror(90, 90, 60);
    const geometry::Scene& scene = geometry::TheScene();
    ASSERT_EQ(scene.pointCount, 4);
    for (int k = 1; k <= 4; ++k) {
        const std::optional<DrawOp> label = LastPrint(ops, "P" + std::to_string(k));
        ASSERT_TRUE(label);
        EXPECT_DOUBLE_EQ(label->x1, scene.point[k].x);
        // A point exactly on the axis, with y = 0, takes the lower offset.
        const double offset = scene.point[k].y > 0 ? 0.9 : -0.5;
        EXPECT_DOUBLE_EQ(label->y1, scene.point[k].y + offset) << "P" << k;
    }
}

// The rays start at A, at the centre O and at B, whose y is 0. Coordinates are compared exactly,
// so the drawing has to pass on the scene's own values; width 1 tells these rays from the thick
// radii.
TEST(MirrorSolution, DrawsEveryPointWithItsThreeRays) {
    const DrawRecording ops = RedrawMirror(70, 50, 135);
    const geometry::Scene& scene = geometry::TheScene();
    const auto lines = OfKind(ops, DrawOp::Kind::Line);
    for (int k = 1; k <= scene.pointCount; ++k)
        for (const auto& [fromX, fromY] :
             {std::pair{scene.ax, scene.ay}, {0.0, 0.0}, {scene.bx, 0.0}})
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                                    [&](const DrawOp& op) {
                                        return op.x1 == fromX && op.y1 == fromY &&
                                               op.x2 == scene.point[k].x &&
                                               op.y2 == scene.point[k].y && op.width == 1;
                                    }))
                << "point " << k;
}

TEST(MirrorSolution, MirrorIsDrawnAs361ChordsWithThickRadii) {
    const DrawRecording ops = RedrawMirror(70, 50, 135);
    const auto lines = OfKind(ops, DrawOp::Kind::Line);
    // Both ends must lie on the circle of radius 10 for a line to count as a chord; a radius has
    // only one end there.
    const auto onMirror = [](double x, double y) { return std::abs(std::hypot(x, y) - 10) < 1e-9; };
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const DrawOp& op) {
                                return onMirror(op.x1, op.y1) && onMirror(op.x2, op.y2);
                            }),
              361);
    const forms::Color towardsA = forms::RGB(200, 100, 50), towardsB = forms::RGB(110, 50, 110);
    for (const forms::Color colour : {towardsA, towardsB})
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [&](const DrawOp& op) {
                                    // The thin radii to the reflection points also start at O, so
                                    // colour and width are needed to single out the thick ones.
                                    return op.color == colour && op.width == 3 && op.x1 == 0 &&
                                           op.y1 == 0;
                                }),
                  1);
    const auto circles = OfKind(ops, DrawOp::Kind::Circle);
    const geometry::Scene& scene = geometry::TheScene();
    EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [&](const DrawOp& op) {
        return op.x1 == scene.ax && op.y1 == scene.ay && op.radius == 0.5 && !op.isArc;
    }));
    EXPECT_TRUE(std::any_of(circles.begin(), circles.end(), [&](const DrawOp& op) {
        return op.x1 == scene.bx && op.y1 == 0 && op.radius == 0.5 && !op.isArc;
    }));
}

TEST(MirrorSolution, InitialAngle180MakesTheCutsTheTwoHalvesAndTheFollowingAngleZero) {
    const DrawRecording ops = RedrawMirror(70, 50, 180);
    const std::vector<DrawOp> arcs = ArcsOf(ops);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_EQ(arcs[0].color, forms::RGB(0, 0, 255));
    EXPECT_DOUBLE_EQ(arcs[0].start, 0);
    EXPECT_DOUBLE_EQ(arcs[0].end, kPi);
    EXPECT_EQ(arcs[1].color, forms::RGB(155, 155, 0));
    EXPECT_DOUBLE_EQ(arcs[1].start, kPi);
    EXPECT_DOUBLE_EQ(arcs[1].end, 2 * kPi);
    EXPECT_EQ(arcs[1].width, 2);
    // Without a point there would be no listing, and the loop below would pass without checking
    // anything.
    ASSERT_GT(geometry::TheScene().pointCount, 0);
    for (const QString& text : PrintedTexts(ops))
        if (text.contains("Following angle")) {
            // The listing writes the angle with or without a space before the equals sign, so both
            // forms are accepted. The space after the sign keeps 10.00 from matching.
            EXPECT_TRUE(text.contains("angle= 0.00") || text.contains("angle = 0.00"))
                << text.toStdString();
        }
}

TEST(MirrorSolution, ScreenIsASquareThatFitsTheDisplay) {
    RedrawMirror(70, 50, 135);
    Anaklasis& screen = anaklasis();
    // The smaller limit wins: a display of 1400 by 1200 gives min(1000, 1200) = 1000, one of 1400
    // by 900 gives 900.
    const double side = std::min(forms::Screen::Width() / 1.4, forms::Screen::Height());
    EXPECT_NEAR(screen.Width(), side, 15);
    EXPECT_NEAR(screen.Height(), side, 15);
    EXPECT_EQ(WidgetOf(screen)->pos(), QPoint(0, 0));
    EXPECT_DOUBLE_EQ(screen.ScaleLeft(), -20);
    EXPECT_DOUBLE_EQ(screen.ScaleTop(), 20);
}

} // namespace
