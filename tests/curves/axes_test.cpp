#include "curves/axes.h"
#include "tests/support/recording.h"
#include "tests/support/test_form.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

class Axes : public ::testing::Test {
  protected:
    // The curves screen's one call.
    void SetUp() override {
        form.Scale(-200, 180, 200, -180);
        Recording recording({&form});
        DrawAxes(form, 200, -200, 200, -200, "0", "0");
        ops = recording.ops;
    }

    std::vector<DrawOp> Lines(int style) const {
        std::vector<DrawOp> lines;
        for (const DrawOp& line : OfKind(ops, DrawOp::Kind::Line))
            if (line.style == style)
                lines.push_back(line);
        return lines;
    }

    TestForm form{400, 360};
    DrawRecording ops;
};

TEST_F(Axes, AxisLinesComeFirstAndTheVerticalOneReachesFurther) {
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ((std::vector<double>{ops[0].x1, ops[0].y1, ops[0].x2, ops[0].y2}),
              (std::vector<double>{-200, 0, 200, 0}));
    EXPECT_EQ((std::vector<double>{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}),
              (std::vector<double>{0, -300, 0, 300}));
}

TEST_F(Axes, HorizontalTicksAtEvenStepsButNoneAtTheLeftEnd) {
    std::set<double> ticks;
    for (const DrawOp& op : Lines(forms::Solid))
        if (op.x1 == op.x2 && op.y1 == -4 && op.y2 == 4)
            ticks.insert(op.x1);
    EXPECT_EQ(ticks, (std::set<double>{-160, -120, -80, -40, 0, 40, 80, 120, 160, 200}));
    std::set<double> grid;
    for (const DrawOp& op : Lines(forms::Dot))
        if (op.x1 == op.x2) {
            EXPECT_EQ(op.y1, 300);
            EXPECT_EQ(op.y2, -300);
            grid.insert(op.x1);
        }
    EXPECT_EQ(grid, ticks);
}

TEST_F(Axes, VerticalTicksReachHalfAgainBeyondTheBounds) {
    std::set<double> ticks;
    for (const DrawOp& op : Lines(forms::Solid))
        if (op.y1 == op.y2 && op.x1 == -4 && op.x2 == 4)
            ticks.insert(op.y1);
    std::set<double> expected;
    for (int y = -280; y <= 280; y += 40)
        expected.insert(y);
    EXPECT_EQ(ticks, expected);
    for (const DrawOp& op : Lines(forms::Dot))
        if (op.y1 == op.y2) {
            EXPECT_TRUE((op.x1 == 4 && op.x2 == 200) || (op.x1 == -4 && op.x2 == -200));
        }
}

struct Label {
    forms::Text text;
    double x, y;
};

TEST_F(Axes, LabelsBesideTheirTicks) {
    std::vector<Label> labels;
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Print)
            labels.push_back({op.text, op.x1, op.y1});
    const auto has = [&](const forms::Text& text, double x, double y) {
        return std::any_of(labels.begin(), labels.end(), [&](const Label& l) {
            return l.text == text && std::abs(l.x - x) < 1e-12 && std::abs(l.y - y) < 1e-12;
        });
    };
    // Clear of the grid line through the tick, which would cross out a minus sign.
    const double rightOfTick = 3 / form.PixelsPerUnitX();
    EXPECT_TRUE(has("0", rightOfTick, 4));
    EXPECT_TRUE(has("200", 200 + rightOfTick, 4));
    EXPECT_TRUE(has("-40", -40 + rightOfTick, -4));
    EXPECT_TRUE(has("-160", -160 + rightOfTick, -4));
    EXPECT_FALSE(has("-200", -200 + rightOfTick, -4));
    EXPECT_TRUE(has("40", 20.0 / 3, 60)); // a step above its tick
    EXPECT_TRUE(has("280", 20.0 / 3, 300));
    EXPECT_TRUE(has("-40", 20.0 / 3, -40)); // at its tick
    // 6 labels right of the axis, 4 left, and 7 on each half of the vertical axis.
    EXPECT_EQ(labels.size(), 24u);
    EXPECT_EQ(form.DrawStyle, forms::Solid);
}

TEST(AxesAwayFromZero, VerticalAxisAtTheLeftEndAndNoNegativeSide) {
    TestForm form(400, 360);
    form.Scale(0, 180, 400, -180);
    Recording recording({&form});
    DrawAxes(form, 300, 100, 200, -200, "0", "0");
    const DrawRecording& ops = recording.ops;
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ((std::vector<double>{ops[1].x1, ops[1].y1, ops[1].x2, ops[1].y2}),
              (std::vector<double>{100, -200, 100, 200}));
    for (const DrawOp& op : ops)
        if (op.kind == DrawOp::Kind::Print && op.y1 < 0 && op.x1 != 10)
            ADD_FAILURE() << "label below the horizontal axis: " << op.text.Utf8();
}

} // namespace
