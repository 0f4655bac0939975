#include "composite_fixture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using forms::DrawOp;

namespace {

constexpr forms::Color kRed = forms::RGB(255, 0, 0), kCyan = forms::RGB(0, 255, 255),
                       kGreen = forms::RGB(0, 255, 0), kPink = forms::RGB(255, 0, 255),
                       kOrange = forms::RGB(255, 128, 0);

int countOf(const forms::DrawRecording& ops, DrawOp::Kind kind, forms::Color color) {
    return std::count_if(ops.begin(), ops.end(),
                         [&](const DrawOp& op) { return op.kind == kind && op.color == color; });
}

} // namespace

TEST_F(CompositeScreen, FirstMirrorRaysOfTheDefaults) {
    WidgetOf(screen().zeropoint[10])->click();
    const forms::DrawRecording picture = AfterLastCls(drawn);
    const auto& chain = TheCompositeMirror();
    const auto red = LinesIn(picture, kRed);
    ASSERT_EQ(red.size(), 100u);
    for (size_t n = 0; n < red.size(); n += 2) {
        const DrawOp& incident = red[n];
        const DrawOp& reflected = red[n + 1];
        EXPECT_EQ(incident.x1, -100);
        EXPECT_EQ(incident.y1, incident.y2); // parallel to the axis
        EXPECT_EQ(reflected.x1, incident.x2);
        EXPECT_EQ(reflected.y2, 0);
        EXPECT_GT(reflected.x2, chain.pointD);
        EXPECT_LE(reflected.x2, chain.pointE + 1e-9);
    }
    // Five normals from the centre among the rays; with every ray the radius through A0 out to
    // twice the radius, the first one just before the first ray.
    const auto firstRay = std::find_if(picture.begin(), picture.end(),
                                       [](const DrawOp& op) { return op.color == kRed; });
    int normals = 0, radiiToA0 = 0;
    for (const DrawOp& op : LinesIn(forms::DrawRecording(firstRay, picture.end()), forms::kBlack)) {
        const double length = std::hypot(op.x2 - op.x1, op.y2 - op.y1);
        normals += op.x1 == 0 && op.y1 == 0 && std::abs(length - 25) < 1e-9;
        radiiToA0 += op.x1 == 0 && op.y1 == 0 && std::abs(length - 50) < 1e-9;
    }
    EXPECT_EQ(normals, 5);
    EXPECT_EQ(radiiToA0, 49); // the first pair comes before the first ray
    EXPECT_EQ(LinesIn(picture, kPink).size(), 50u);
}

TEST_F(CompositeScreen, OnlyTheFirstMirrorCheckedLeavesTheAddedMirrorsWithoutRedLines) {
    screen().HScroll3->SetValue(3);
    WidgetOf(screen().zeropoint[10])->click();
    EXPECT_EQ(LinesIn(AfterLastCls(drawn), kRed).size(), 100u);
    WidgetOf(screen().zeropoint[10])->click();
    WidgetOf(screen().zeropoint[1])->click();
    EXPECT_EQ(LinesIn(AfterLastCls(drawn), kRed).size(), 100u);
    // Their limiting rays are always there: two for each mirror.
    WidgetOf(screen().zeropoint[1])->click();
    EXPECT_EQ(LinesIn(AfterLastCls(drawn), kRed).size(), 0u);
    EXPECT_GE(LinesIn(AfterLastCls(drawn), kCyan).size(), 2u * 3);
}

TEST_F(CompositeScreen, ParabolasAndTheirLegendOnlyWithShowParabolas) {
    const forms::Text legend[] = {"Pink Parabola has as focal point (E+D)/2",
                                  "Orange  Parabola has as focal point D",
                                  "Black Parabola has as focal point E"};
    WidgetOf(screen().Check1)->click();
    forms::DrawRecording picture = AfterLastCls(drawn);
    for (const forms::Text& line : legend)
        EXPECT_TRUE(LastPrint(picture, line)) << line.Utf8();
    // Each parabola point by point and symmetric about the axis; the black one, its vertex
    // beyond the last x, over the whole range of 500 values.
    EXPECT_EQ(countOf(picture, DrawOp::Kind::PSet, forms::kBlack), 1000);
    const auto xsOf = [&](forms::Color color) {
        double largest = -1e9;
        for (const DrawOp& op : picture)
            if (op.kind == DrawOp::Kind::PSet && op.color == color && op.width == 1)
                largest = std::max(largest, op.x1);
        return largest;
    };
    // The parabola whose focus is D is drawn in the orange its legend names.
    EXPECT_LT(xsOf(kOrange), 46.408);
    EXPECT_GT(xsOf(kOrange), 46.408 - 0.2);
    EXPECT_EQ(countOf(picture, DrawOp::Kind::PSet, kOrange) % 2, 0);
    EXPECT_EQ(countOf(picture, DrawOp::Kind::PSet, kRed), 0);
    EXPECT_GT(countOf(picture, DrawOp::Kind::PSet, kPink), 2 * 450); // plus the end-point dots
    WidgetOf(screen().Check1)->click();
    picture = AfterLastCls(drawn);
    for (const forms::Text& line : legend)
        EXPECT_FALSE(LastPrint(picture, line));
    EXPECT_EQ(countOf(picture, DrawOp::Kind::PSet, forms::kBlack), 0);
}

TEST_F(CompositeScreen, MirrorsLabelledAndDrawnOnePerBuiltMirror) {
    screen().Option1->Click();
    screen().HScroll3->SetValue(10);
    const forms::DrawRecording picture = AfterLastCls(drawn);
    for (int n = 0; n <= 10; ++n)
        EXPECT_TRUE(LastPrint(picture, std::to_string(n))) << n;
    EXPECT_FALSE(LastPrint(picture, "11"));
    // A thick black arc of 50 pieces for every mirror.
    int thick = 0;
    for (const DrawOp& op : LinesIn(picture, forms::kBlack))
        thick += op.width == 3;
    EXPECT_EQ(thick, 10 * 50);
    // The reflected green ray at the far end only for mirrors 3, 6 and 9.
    int reflectedGreen = 0;
    for (const DrawOp& op : LinesIn(picture, kGreen))
        reflectedGreen += op.style == forms::Dot && op.x1 != -100;
    EXPECT_EQ(reflectedGreen, 3);
}

// Past a sum of 90 degrees the first mirror's end lies left of the centre: its thick arc is
// still the 12 degrees of the mirror, not the rest of the half circle.
TEST_F(CompositeScreen, FirstMirrorArcStaysOnTheMirrorPastARightAngle) {
    screen().HScroll2->SetValue(12);
    screen().HScroll1->SetValue(79);
    ASSERT_TRUE(messages.isEmpty());
    int thick = 0;
    for (const DrawOp& op : LinesIn(AfterLastCls(drawn), forms::kBlack)) {
        if (op.width != 3)
            continue;
        ++thick;
        for (const double angle : {std::atan2(op.y1, op.x1), std::atan2(op.y2, op.x2)}) {
            EXPECT_GE(angle * 180 / std::numbers::pi, 79 - 1e-9);
            EXPECT_LE(angle * 180 / std::numbers::pi, 91 + 1e-9);
        }
    }
    EXPECT_EQ(thick, 50);
}

// The axis and the first mirror's limiting rays run across the whole drawing, whatever the
// display's shape makes its width.
TEST_F(CompositeScreen, AxisAndLimitingRaysReachTheRightEdge) {
    screen().HScroll1->SetValue(60);
    const forms::DrawRecording picture = AfterLastCls(drawn);
    const double rightEdge = screen().ScaleLeft() + screen().ScaleWidth();
    ASSERT_GT(rightEdge, 5 * geometry::kSphereRadius);
    EXPECT_TRUE(std::any_of(picture.begin(), picture.end(), [&](const DrawOp& op) {
        return op.kind == DrawOp::Kind::Line && op.x1 == 0 && op.y1 == 0 && op.y2 == 0 &&
               op.x2 == rightEdge;
    }));
    const auto cyan = LinesIn(picture, kCyan);
    ASSERT_GE(cyan.size(), 2u);
    EXPECT_EQ(cyan[0].x2, rightEdge);
    EXPECT_EQ(cyan[1].x2, rightEdge);
}

TEST_F(CompositeScreen, AVerticalLimitingRayIsDrawnStraightDown) {
    screen().HScroll1->SetValue(45); // A1 straight above D
    const auto& chain = TheCompositeMirror();
    bool found = false;
    for (const DrawOp& op : LinesIn(AfterLastCls(drawn), kCyan)) {
        EXPECT_LT(std::abs(op.y2), 1e6);
        if (op.x1 == chain.mirrorEndX[0] && op.y1 == chain.mirrorEndY[0]) {
            found = true;
            EXPECT_EQ(op.x2, op.x1);
            EXPECT_EQ(op.y2, -62.5);
        }
    }
    EXPECT_TRUE(found);
}

TEST_F(CompositeScreen, NothingNonFiniteIsDrawnInTheHeaviestCase) {
    screen().Option1->Click();
    screen().HScroll3->SetValue(10);
    WidgetOf(screen().Check1)->click();
    for (forms::CheckBox* box : screen().zeropoint)
        box->SetValue(1);
    const forms::DrawRecording picture = AfterLastCls(drawn);
    EXPECT_EQ(LinesIn(picture, kRed).size(), 2u * 50 * 10);
    for (const DrawOp& op : picture)
        EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                    std::isfinite(op.y2));
}

namespace {

// What a mark is drawn with, beyond where it is.
struct DrawnWith {
    DrawOp::Kind kind;
    forms::Color color;
    int width, style;
    bool filled;
    bool operator==(const DrawnWith&) const = default;
};

std::vector<DrawnWith> DrawnWithOf(const forms::DrawRecording& ops) {
    std::vector<DrawnWith> with;
    for (const DrawOp& op : ops)
        with.push_back({op.kind, op.color, op.width, op.style, op.filled});
    return with;
}

} // namespace

// A picture ends in the dashed end rays with the fill solid and the colour of its last mirror;
// the next one, drawn over it, comes out as it would on a fresh canvas.
TEST_F(CompositeScreen, APictureDrawsAlikeWhateverTheOneBeforeLeft) {
    screen().HScroll3->SetValue(3);
    screen().Check1->SetValue(1);
    for (forms::CheckBox* box : screen().zeropoint)
        box->SetValue(1);
    screen().ForeColor = forms::kBlack;
    screen().DrawWidth = 1;
    screen().DrawStyle = forms::Solid;
    screen().FillStyle = forms::FillTransparent;
    screen().Cls();
    screen().Build();
    const forms::DrawRecording fresh = AfterLastCls(drawn);
    ASSERT_EQ(OfKind(fresh, DrawOp::Kind::Line).back().style, forms::Dash);
    screen().Cls();
    screen().Build();
    EXPECT_EQ(DrawnWithOf(AfterLastCls(drawn)), DrawnWithOf(fresh));
}

// Each mirror leaves its own grey as the colour for what follows: the next mirror's end circle
// and the first mirror's normals and radius to A0 take the grey of the mirror drawn before.
TEST_F(CompositeScreen, GreysLeftByTheMirrorsColourWhatComesAfterThem) {
    screen().HScroll3->SetValue(3);
    WidgetOf(screen().zeropoint[10])->click();
    const forms::DrawRecording picture = AfterLastCls(drawn);
    const auto& chain = TheCompositeMirror();
    ASSERT_GE(chain.addedMirrors, 2);
    const auto grey = [](int i) { return forms::RGB(25 * i, 25 * i, 25 * i); };
    const auto circles = OfKind(picture, DrawOp::Kind::Circle);
    for (int i = 1; i <= chain.addedMirrors; ++i) {
        const auto endCircle = std::find_if(circles.begin(), circles.end(), [&](const DrawOp& op) {
            return op.radius == 0.4 && op.x1 == chain.mirrorEndX[i];
        });
        ASSERT_NE(endCircle, circles.end()) << i;
        EXPECT_EQ(endCircle->color, grey(i - 1)) << i;
        EXPECT_TRUE(endCircle->filled) << i;
    }
    const auto firstRay = std::find_if(picture.begin(), picture.end(),
                                       [](const DrawOp& op) { return op.color == kRed; });
    ASSERT_GE(std::distance(picture.begin(), firstRay), 2);
    const DrawOp& radiusToA0 = *std::prev(firstRay, 2);
    EXPECT_NEAR(std::hypot(radiusToA0.x2 - radiusToA0.x1, radiusToA0.y2 - radiusToA0.y1), 50, 1e-9);
    EXPECT_EQ(radiusToA0.color, grey(chain.addedMirrors));
    EXPECT_EQ(radiusToA0.width, 1);
}
