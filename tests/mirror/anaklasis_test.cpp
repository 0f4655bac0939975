/*
 * Changes the mirror screen's scroll bars, check boxes and buttons, then checks the label texts,
 * the values in geometry::TheScene() and the order of the drawing operations that follow. The
 * fixture reopens the screen at the same three bar positions before each of its tests, because the
 * form and the scene outlive a single test. Where drawing matters, a Recording over all three
 * windows is made just before the change under test, so its first operation belongs to that change
 * and not to the opening or the preparation.
 */
#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "geometry/scene.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <algorithm>
#include <gtest/gtest.h>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

class MirrorScreen : public ::testing::Test {
  protected:
    // The numbers are the positions of protosimio, DEYTEROSIMIO and Allagigonias. The expected
    // labels and angles below depend on them, for instance 135 in AxisAngle's results.
    void SetUp() override { OpenMirror(70, 50, 135); }

    // Everything the mirror screen and the two windows beside it draw, in one sequence.
    Recording RecordAllThree() { return Recording({&anaklasis(), &parastasi(), &etiketa()}); }

    static bool Shown(const forms::Control* control) { return control->Visible(); }

    Anaklasis& mirror = anaklasis();
};

TEST_F(MirrorScreen, LoadFormatsBsDistanceWithTwoDecimals) {
    mirror.Load();
    EXPECT_EQ(WidgetOf(mirror.Label1)->text(), "POINT #1=70*RADIUS/100");
    EXPECT_EQ(WidgetOf(mirror.Label2)->text(), "POINT #2=50.00*RADIUS/100");
    EXPECT_EQ(WidgetOf(mirror.Label3)->text(), "INITIAL ANGLE=135");
    EXPECT_EQ(WidgetOf(mirror.Label5)->text(), "Angle =0.31");
}

struct ChangeCase {
    const char* bar;
    int value;
    QString label1, label2, label3;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second
// ::testing::Test base beside the one from MirrorScreen.
class ScrollBarChange : public MirrorScreen, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(ScrollBarChange, UpdatesOnlyItsOwnLabel) {
    const ChangeCase& c = GetParam();
    // Load writes B's distance as 50.00, while a bar change writes a whole number such as 51. The
    // decimals therefore show that Label2 was left alone when another bar moved.
    mirror.Load();
    // A name that matches neither of the first two selects Allagigonias.
    forms::ScrollBar* bar = QString(c.bar) == "protosimio"     ? mirror.protosimio
                            : QString(c.bar) == "DEYTEROSIMIO" ? mirror.DEYTEROSIMIO
                                                               : mirror.Allagigonias;
    bar->SetValue(c.value);
    EXPECT_EQ(WidgetOf(mirror.Label1)->text(), c.label1);
    EXPECT_EQ(WidgetOf(mirror.Label2)->text(), c.label2);
    EXPECT_EQ(WidgetOf(mirror.Label3)->text(), c.label3);
}

INSTANTIATE_TEST_SUITE_P(
    Bars, ScrollBarChange,
    ::testing::Values(ChangeCase{"protosimio", 71, "POINT #1=71*RADIUS/100",
                                 "POINT #2=50.00*RADIUS/100", "INITIAL ANGLE=135"},
                      ChangeCase{"DEYTEROSIMIO", 51, "POINT #1=70*RADIUS/100",
                                 "POINT #2=51*RADIUS/100", "INITIAL ANGLE=135"},
                      ChangeCase{"DEYTEROSIMIO", 49, "POINT #1=70*RADIUS/100",
                                 "POINT #2=49*RADIUS/100", "INITIAL ANGLE=135"},
                      ChangeCase{"Allagigonias", 140, "POINT #1=70*RADIUS/100",
                                 "POINT #2=50.00*RADIUS/100", "INITIAL ANGLE=140"}),
    [](const auto& info) {
        // GoogleTest needs unique names within the suite; the value keeps the two DEYTEROSIMIO
        // cases apart, as DEYTEROSIMIO51 and DEYTEROSIMIO49.
        return std::string(info.param.bar) + std::to_string(info.param.value);
    });

TEST_F(MirrorScreen, ChangesReachTheScene) {
    mirror.DEYTEROSIMIO->SetValue(51);
    // The percentage passes through a float, and 0.51f differs from the double 0.51 by far more
    // than EXPECT_DOUBLE_EQ tolerates, so the expected value has to be rounded the same way.
    EXPECT_DOUBLE_EQ(geometry::TheScene().bx, 10 * double(0.51f));
    mirror.Allagigonias->SetValue(100);
    EXPECT_EQ(geometry::TheScene().initialAngle, 100);
}

// Clear, mirror picture, then the diagram and its legend: the diagram window's own clear comes
// after the last line of the list of points.
TEST_F(MirrorScreen, ScrollBarChangeRedrawsInOrder) {
    Recording rec = RecordAllThree();
    mirror.protosimio->SetValue(75);
    const DrawRecording& ops = rec.ops;
    ASSERT_GT(ops.size(), 2u);
    EXPECT_EQ(ops[0].kind, DrawOp::Kind::Cls);
    EXPECT_EQ(ops[1].kind, DrawOp::Kind::Line);
    EXPECT_DOUBLE_EQ(ops[1].x1, -20);
    const auto isListing = [](const DrawOp& op) { return op.text.Contains("2*REFLECTION= "); };
    const auto lastListing = std::find_if(ops.rbegin(), ops.rend(), isListing);
    ASSERT_NE(lastListing, ops.rend());
    // The search skips ops[0], the mirror screen's own clear, which would otherwise be found
    // first.
    const auto secondClear = std::find_if(
        ops.begin() + 1, ops.end(), [](const DrawOp& op) { return op.kind == DrawOp::Kind::Cls; });
    ASSERT_NE(secondClear, ops.end());
    // The right side turns the reverse iterator into a forward index: with 10 operations and the
    // last listing at index 6, rend() - lastListing is 7, less 1 gives 6.
    EXPECT_GT(secondClear - ops.begin(), ops.rend() - lastListing - 1);
    EXPECT_EQ(PrintedTexts(ops).back(), "FOLLOWING>REFLECTIION DOUBLING");
}

TEST_F(MirrorScreen, SchoolTheoryShowsItsControlsAndRedrawsWithoutTheDiagram) {
    Recording rec = RecordAllThree();
    mirror.Check1->SetValue(1);
    EXPECT_TRUE(Shown(mirror.goniaaxona1));
    EXPECT_TRUE(Shown(mirror.Check2));
    EXPECT_TRUE(Shown(mirror.Label4));
    EXPECT_FALSE(Shown(mirror.deltagonia));
    EXPECT_FALSE(Shown(mirror.Label5));
    EXPECT_EQ(rec.ops.front().kind, DrawOp::Kind::Cls);
    // The diagram and its legend each begin with a clear of their own, so a single clear over
    // three windows means that neither was redrawn.
    EXPECT_EQ(OfKind(rec.ops, DrawOp::Kind::Cls).size(), 1u); // no diagram
}

TEST_F(MirrorScreen, SwitchingTheSchoolTheoryOffHidesItsControlsAndClears) {
    mirror.Check1->SetValue(1);
    mirror.Check2->SetValue(1);
    // Checked first, because finding the controls hidden at the end proves nothing unless they
    // were shown before.
    ASSERT_TRUE(Shown(mirror.deltagonia));
    Recording rec = RecordAllThree();
    mirror.Check1->SetValue(0);
    for (const forms::Control* control : std::initializer_list<const forms::Control*>{
             mirror.goniaaxona1, mirror.Label4, mirror.Check2, mirror.deltagonia, mirror.Label5})
        EXPECT_FALSE(Shown(control));
    EXPECT_EQ(rec.ops.front().kind, DrawOp::Kind::Cls);
    EXPECT_EQ(OfKind(rec.ops, DrawOp::Kind::Cls).size(), 1u);
}

TEST_F(MirrorScreen, SmallAngleBunchShowsItsControlsAndClearsWhenSwitchedOff) {
    mirror.Check1->SetValue(1);
    {
        // The inner block ends this Recording before the next one is made over the same windows.
        Recording rec = RecordAllThree();
        mirror.Check2->SetValue(1);
        EXPECT_TRUE(Shown(mirror.deltagonia));
        EXPECT_TRUE(Shown(mirror.Label5));
        // The bunch is added on top of the picture already there: lines are drawn, but nothing is
        // cleared.
        EXPECT_TRUE(OfKind(rec.ops, DrawOp::Kind::Cls).empty());
        EXPECT_FALSE(OfKind(rec.ops, DrawOp::Kind::Line).empty());
    }
    Recording rec = RecordAllThree();
    mirror.Check2->SetValue(0);
    EXPECT_EQ(rec.ops.front().kind, DrawOp::Kind::Cls);
}

TEST_F(MirrorScreen, AxisBarsRedrawTheMirrorButNotTheDiagram) {
    mirror.Check1->SetValue(1);
    for (forms::ScrollBar* bar : {mirror.goniaaxona1, mirror.deltagonia}) {
        // A new Recording for each bar, so that front() is the first operation of that bar's
        // change.
        Recording rec = RecordAllThree();
        bar->SetValue(bar->Value() + 10);
        EXPECT_EQ(rec.ops.front().kind, DrawOp::Kind::Cls);
        EXPECT_EQ(OfKind(rec.ops, DrawOp::Kind::Cls).size(), 1u);
        EXPECT_FALSE(OfKind(rec.ops, DrawOp::Kind::Line).empty());
    }
}

TEST_F(MirrorScreen, AxisAngleIsAPercentageOfTheInitialAngle) {
    // The bar stands at 120 here: 135*120/100 = 162. A negative percentage keeps its sign:
    // 135*-20/100 = -27.
    EXPECT_DOUBLE_EQ(mirror.AxisAngle(), 162);
    mirror.goniaaxona1->SetValue(-20);
    EXPECT_DOUBLE_EQ(mirror.AxisAngle(), -27);
}

TEST_F(MirrorScreen, BackReturnsToTheCurvesScreen) {
    mirror.Command1->Click();
    EXPECT_FALSE(WidgetOf(mirror)->isVisible());
    EXPECT_TRUE(WidgetOf(simianaklasis())->isVisible());
    EXPECT_FALSE(simianaklasis().Shape2->Visible());
    EXPECT_FALSE(simianaklasis().Shape3->Visible());
    EXPECT_EQ(geometry::TheScene().curveLast, 271);
}

// EXPECT_EXIT runs the click in a child process, so the exit does not end the test run. GoogleTest
// runs suites whose names end in DeathTest before the others.
TEST(MirrorScreenDeathTest, EndEndsTheProgram) {
    EXPECT_EXIT(anaklasis().Command2->Click(), ::testing::ExitedWithCode(0), "");
}

} // namespace
