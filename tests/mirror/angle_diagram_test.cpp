/*
 * Calls paristano() for chosen bar positions and checks what it draws in the diagram window and in
 * the legend window. RecordParistano opens the screen, records the two windows separately and
 * returns both recordings; the tests then pick arcs by their colour and compare them with angles
 * worked out from geometry::TheScene(). The scene is shared and holds the points of the latest
 * run, so a test has to read it before it records again. Arc angles are in radians.
 */
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "forms/projector_look.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

constexpr double kPi = std::numbers::pi;

struct Drawn {
    DrawRecording diagram, legend;
};

Drawn RecordParistano(int protosimio, int deyterosimio, int allagigonias) {
    OpenMirror(protosimio, deyterosimio, allagigonias);
    // Made after OpenMirror, so that the opening's own drawing stays out, and before paristano(),
    // whose drawing they must catch. The operations are copied into the result before the
    // recorders go out of scope.
    Recording diagram({&parastasi()}), legend({&etiketa()});
    anaklasis().paristano();
    return {diagram.ops, legend.ops};
}

// Keeps the drawing order and returns an empty list when no arc has exactly this colour, so
// callers check the size before they index.
std::vector<DrawOp> ArcsIn(const DrawRecording& ops, forms::Color color) {
    std::vector<DrawOp> arcs;
    for (const DrawOp& arc : ArcsOf(ops))
        if (arc.color == color)
            arcs.push_back(arc);
    return arcs;
}

TEST(AngleDiagram, StartValuesShowTheSecondPointWithBothAngles) {
    const Drawn drawn = RecordParistano(70, 50, 135);
    const geometry::Scene& s = geometry::TheScene();
    ASSERT_EQ(s.pointCount, 2);
    const auto red = ArcsIn(drawn.diagram, forms::RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 1u);
    EXPECT_EQ(red[0].x1, s.point[2].x);
    EXPECT_EQ(red[0].y1, s.point[2].y);
    EXPECT_EQ(red[0].width, 3);
    const auto green = ArcsIn(drawn.diagram, forms::RGB(0, 255, 0));
    ASSERT_EQ(green.size(), 1u);
    // The green arc covers what is left from the initial angle to 180 degrees, here 180 - 135 = 45
    // degrees.
    EXPECT_DOUBLE_EQ(green[0].start, 135 * kPi / 180);
    EXPECT_DOUBLE_EQ(green[0].end, kPi);
    // A tolerance of 0 demands exactly equal radii.
    EXPECT_NEAR(green[0].radius, red[0].radius, 0);
    const auto olive = ArcsIn(drawn.diagram, forms::RGB(155, 155, 0));
    ASSERT_EQ(olive.size(), 1u);
    EXPECT_DOUBLE_EQ(olive[0].start, -kPi); // also the radius to (-R, 0)
    EXPECT_EQ(drawn.diagram.front().kind, DrawOp::Kind::Cls);
}

struct ShownPoint {
    int protosimio, deyterosimio, allagigonias;
    // An index into the scene's point array, which counts from 1.
    int shown; // the number of the point the diagram shows
};

class RedArc : public ::testing::TestWithParam<ShownPoint> {};

// The red arc is 2*REFLECTION: it runs counterclockwise from one side of the angle APB to the
// other through its inside, with A below P as well as above it, and draws no radii.
TEST_P(RedArc, SpansTheAngleAPBThroughItsInside) {
    const ShownPoint& c = GetParam();
    const Drawn drawn = RecordParistano(c.protosimio, c.deyterosimio, c.allagigonias);
    const geometry::Scene& s = geometry::TheScene();
    const auto red = ArcsIn(drawn.diagram, forms::RGB(255, 0, 0));
    ASSERT_EQ(red.size(), 1u);
    const double px = s.point[c.shown].x, py = s.point[c.shown].y;
    EXPECT_EQ(red[0].x1, px);
    EXPECT_EQ(red[0].y1, py);
    // A negative start or end asks for a radius line at that angle, as the olive arc's -kPi does,
    // so values from 0 up mean that none is drawn.
    EXPECT_GE(red[0].start, 0);
    EXPECT_GE(red[0].end, 0);
    // Brings the difference into 0 to 2*pi even when the arc passes angle 0. From 330 to 30
    // degrees: -300 - 180 = -480, the remainder by 360 is -120, and adding 180 gives 60.
    const double sweep = std::remainder(red[0].end - red[0].start - kPi, 2 * kPi) + kPi;
    const double toA = std::atan2(s.ay - py, s.ax - px);
    const double toB = std::atan2(s.by - py, s.bx - px);
    // The two directions may lie on either side of the jump at 180 degrees: 170 and -170 differ by
    // 340, which the remainder folds to -20, so the angle is 20.
    const double apb = std::abs(std::remainder(toA - toB, 2 * kPi));
    EXPECT_NEAR(sweep, apb, 1e-9);
    // The sweep alone does not place the arc: the angle opposite APB at P is equally large, but
    // its middle points the other way.
    const double middle = red[0].start + sweep / 2;
    // Adds the unit vectors of both sides instead of averaging the angles: for 170 and -170
    // degrees the average would be 0, while the sum points to 180.
    const double bisector =
        std::atan2(std::sin(toA) + std::sin(toB), std::cos(toA) + std::cos(toB));
    // Compared modulo a full turn, since the middle can come to 360 degrees where atan2 gives 0.
    EXPECT_NEAR(std::remainder(middle - bisector, 2 * kPi), 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(SetUps, RedArc,
                         ::testing::Values(ShownPoint{70, 50, 135, 2}, ShownPoint{90, 90, 60, 3},
                                           ShownPoint{90, 90, 10, 2}, ShownPoint{20, 110, 10, 1},
                                           ShownPoint{50, 50, 120, 2}),
                         [](const auto& info) {
                             return "A" + std::to_string(info.param.protosimio) + "B" +
                                    std::to_string(info.param.deyterosimio) + "At" +
                                    std::to_string(info.param.allagigonias);
                         });

// With the initial angle at 180 degrees the green arc would have no length, and it must be left
// out altogether, while the blue one still reaches kPi.
TEST(AngleDiagram, InitialAngle180DrawsNoGreenArc) {
    const Drawn drawn = RecordParistano(70, 50, 180);
    EXPECT_TRUE(ArcsIn(drawn.diagram, forms::RGB(0, 255, 0)).empty());
    const auto blue = ArcsIn(drawn.diagram, forms::RGB(0, 0, 255));
    ASSERT_EQ(blue.size(), 1u);
    EXPECT_DOUBLE_EQ(blue[0].end, kPi);
}

// At 100 percent of the radius A lies on the mirror. No arc at all and an arc of zero radius both
// satisfy the check; the tolerance only allows for rounding.
TEST(AngleDiagram, AOnTheMirrorShrinksBothArcsToNothing) {
    const Drawn drawn = RecordParistano(100, 50, 135);
    for (const forms::Color c : {forms::RGB(255, 0, 0), forms::RGB(0, 255, 0)})
        for (const DrawOp& arc : ArcsIn(drawn.diagram, c))
            EXPECT_NEAR(arc.radius, 0, 1e-12);
}

TEST(AngleDiagram, HidesTheTracingLines) {
    RecordParistano(70, 50, 135);
    Parastasi& d = parastasi();
    EXPECT_FALSE(d.Line1.Visible());
    EXPECT_FALSE(d.Line2.Visible());
    EXPECT_FALSE(d.Line3.Visible());
    // Position and visibility are separate: the end point is expected at x = 10 although the line
    // is hidden.
    EXPECT_EQ(d.Line3.Ends().to.x, 10);
}

struct LegendLine {
    forms::Text text;
    double x, y;
};

TEST(AngleLegend, TextsAtTheirPlacesAndPlainStyleAfterwards) {
    const Drawn drawn = RecordParistano(70, 50, 135);
    const auto prints = OfKind(drawn.legend, DrawOp::Kind::Print);
    // Compared entry by entry, so the order counts as well as the exact text with its leading and
    // trailing blanks.
    const std::vector<LegendLine> expected = {
        {"2*REFLECTION", -180, 180},
        {"FOLLOWING ANGLE", -180, 170},
        {"Verantes has shown that at most ", -200, 160},
        {"4 points on the mirror can join two ", -200, 155},
        {" given points through reflection", -200, 150},
        {"'FIRST CUT' ", -180, 130},
        {"Number of points<=3", -200, 120},
        {"'SECOND CUT' ", -180, 110},
        {"Number of points=1 ", -200, 100},
        {"Compare the value of the angle called", -200, 90},
        {"FOLLOWING angle", -200, 85},
        {"with the value of the angle '2xREFLECTION'", -200, 75},
        {"(REFLECTION DOUBLING)'", -200, 68},
        {"for 4 values the 3 ", -200, 60},
        {"correspond to the 'FIRST CUT'", -200, 50},
        {"Verantes has proven that it is impossible", -200, 40},
        {"to have more than one point on the ", -200, 30},
        {"'FIRST CUT' where", -200, 20},
        {"FOLLOWING>REFLECTIION DOUBLING", -200, 10},
    };
    ASSERT_EQ(prints.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(prints[i].text, expected[i].text);
        EXPECT_EQ(prints[i].x1, expected[i].x);
        EXPECT_EQ(prints[i].y1, expected[i].y) << expected[i].text.Utf8();
    }
    EXPECT_EQ(drawn.legend.front().kind, DrawOp::Kind::Cls);
    // Style settings stay on the form after drawing, so any bold, italic or thick line left on
    // would carry over into whatever is drawn there next.
    EXPECT_FALSE(etiketa().FontBold);
    EXPECT_FALSE(etiketa().FontItalic);
    EXPECT_EQ(etiketa().DrawWidth, 1);
}

// The colour samples beside the legend's lines are thick; the first stands at the top, where the
// window's edge must not cut it, in either look.
TEST(AngleLegend, ColourSamplesWhollyInsideTheWindow) {
    for (const bool projector : {false, true}) {
        // Set before recording, because LineWidthInLook below has to answer for the look in which
        // the legend was drawn.
        forms::SetProjectorLook(projector);
        const Drawn drawn = RecordParistano(70, 50, 135);
        for (const DrawOp& line : OfKind(drawn.legend, DrawOp::Kind::Line)) {
            if (line.width < 3)
                continue;
            // A thick line extends half its width to either side of its centre. Pixel rows count
            // down from 0 at the top, so a 6 pixel line centred on row 2 would begin at -1 and be
            // cut.
            const double halfWidth = forms::LineWidthInLook(line.width) / 2.0;
            const double top = etiketa().ToPixel(line.x1, line.y1).y - halfWidth;
            EXPECT_GE(top, 0) << line.y1 << (projector ? " projector" : "");
        }
    }
    // The look is a global setting and would otherwise stay on for the tests that follow.
    forms::SetProjectorLook(false);
}

} // namespace
