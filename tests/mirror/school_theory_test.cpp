/*
 * Checks the picture and the scene values that ShowSchoolTheory yields on the mirror screen for
 * chosen positions of A and of the optical axis. A test sets the controls, in most cases runs one
 * redraw under a recorder, and compares lines, spots and scene with geometry worked out here from
 * the same settings. The pole V lies 10 units from the centre O, at the initial angle times the
 * axis percentage, less 180 degrees. Screen and scene are shared between tests, so the setup has
 * to come first.
 */
#include "geometry/scene.h"
#include "mirror/school_theory.h"
#include "mirror/tomes.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"

#include <QLabel>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using forms::DrawOp;
using forms::DrawRecording;

namespace {

constexpr double kPi = std::numbers::pi;

// The mirror screen with the school theory on, the initial angle and A as given and the optical
// axis at goniaaxona1 percent of the initial angle.
void ShowSchoolTheory(int allagigonias, int protosimio, int goniaaxona1) {
    // OpenMirror takes the initial angle last, unlike this helper. It also resets Check1 to 0 and
    // goniaaxona1 to 120, so both have to be set after it.
    OpenMirror(protosimio, 50, allagigonias);
    Anaklasis& mirror = anaklasis();
    mirror.Check1->SetValue(1);
    mirror.goniaaxona1->SetValue(goniaaxona1);
}

DrawRecording RecordSchoolTheory() {
    // Recording starts after the setup, so the operations come from this one redraw. The return
    // copies them before the destructor detaches the recorder.
    Recording rec({&anaklasis()});
    anaklasis().ShowSchoolTheory();
    return rec.ops;
}

bool SamePoint(double x1, double y1, double x2, double y2) {
    // The tests recompute the pole with cos and sin, so rounding rules out an exact comparison.
    return std::abs(x1 - x2) < 1e-9 && std::abs(y1 - y2) < 1e-9;
}

// Tests the starting end alone, so the direction of drawing matters: a line that ends at (x, y) is
// not found.
std::vector<DrawOp> LinesFrom(const DrawRecording& ops, double x, double y, forms::Color color) {
    std::vector<DrawOp> found;
    for (const DrawOp& line : LinesIn(ops, color))
        if (SamePoint(line.x1, line.y1, x, y))
            found.push_back(line);
    return found;
}

double Length(const DrawOp& line) { return std::hypot(line.x2 - line.x1, line.y2 - line.y1); }

struct ImageCase {
    const char* name;
    int goniaaxona1;
    QString axisLabel;
    // The tolerance is half a unit of the last digit given: 5e-5 for 2.2024, 5e-4 for 492.487.
    double imageX, imageY, tolerance;
    bool imageIsVirtual;
    bool tangentDrawn;
};

class SchoolTheory : public ::testing::TestWithParam<ImageCase> {};

// With A on the axis, 7 units beyond O, its distance from the pole is 17 and the focal length 5.
// The image is then 5 * 17 / 12 = 7.0833 from the pole, or 2.9167 from O, which at -45 degrees
// gives (2.0624, -2.0624).
TEST_P(SchoolTheory, ImagePointOfTheMirrorEquation) {
    const ImageCase& c = GetParam();
    ShowSchoolTheory(135, 70, c.goniaaxona1);
    const DrawRecording ops = RecordSchoolTheory();
    const geometry::Scene& s = geometry::TheScene();

    EXPECT_EQ(WidgetOf(anaklasis().Label4)->text(), c.axisLabel);
    EXPECT_NEAR(s.imageX, c.imageX, c.tolerance);
    EXPECT_NEAR(s.imageY, c.imageY, c.tolerance);
    EXPECT_EQ(s.imageIsVirtual, c.imageIsVirtual);

    // 135 at 120 percent is 162, less 180 is -18 degrees, the angle in the label.
    const double psi = (135.0 * c.goniaaxona1 / 100 - 180) * kPi / 180;
    EXPECT_NEAR(s.focusX, 5 * std::cos(psi), 1e-12);
    EXPECT_NEAR(s.focusY, 5 * std::sin(psi), 1e-12);

    const auto yellow = OfKind(ops, DrawOp::Kind::Spot);
    // Stops the test here, as back() on an empty vector is undefined. The image point must be the
    // last spot drawn.
    ASSERT_FALSE(yellow.empty());
    EXPECT_EQ(yellow.back().color, forms::RGB(255, 255, 0));
    EXPECT_EQ(yellow.back().width, 2);
    EXPECT_TRUE(SamePoint(yellow.back().x1, yellow.back().y1, s.imageX, s.imageY));

    // Red lines from the pole: the optical axis to the opposite pole, and the tangent at V.
    const double vx = 10 * std::cos(psi), vy = 10 * std::sin(psi);
    int tangentLines = 0;
    for (const DrawOp& line : LinesFrom(ops, vx, vy, forms::RGB(255, 0, 0))) {
        EXPECT_EQ(line.style, forms::Dot);
        if (SamePoint(line.x2, line.y2, -vx, -vy))
            continue;
        ++tangentLines;
        EXPECT_NEAR(Length(line), 10, 1e-12);
        // The dot product with the axis's unit vector is zero when the line is perpendicular to
        // the axis.
        EXPECT_NEAR((line.x2 - line.x1) * std::cos(psi) + (line.y2 - line.y1) * std::sin(psi), 0,
                    1e-12);
    }
    EXPECT_EQ(tangentLines, c.tangentDrawn ? 2 : 0);
}

// A's distance from the pole along the axis decides the kind of image. At 220 percent it is 10 - 7
// cos 18 = 3.34, less than 5, so the image is virtual. At 200 it is 10 - 7 cos 45 = 5.05, so the
// image is real but about 502 units from the pole.
INSTANTIATE_TEST_SUITE_P(
    Axes, SchoolTheory,
    ::testing::Values(
        ImageCase{"Default", 120, "angle of axis= -18.0", 2.2024, -2.2024, 5e-5, false, true},
        ImageCase{"AOnTheAxis", 100, "angle of axis= -45.0", 2.0624, -2.0624, 5e-5, false, false},
        ImageCase{"AInsideTheFocalLength", 220, "angle of axis= 117.0", -14.932, 14.932, 5e-4, true,
                  true},
        ImageCase{"AJustOutsideTheFocalPlane", 200, "angle of axis= 90.0", 492.487, -492.487, 5e-4,
                  false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SchoolTheoryDefaults, FocalPointHalfwayToThePole) {
    // No redraw is asked for here: setting the controls alone must leave the scene's focus up to
    // date.
    ShowSchoolTheory(135, 70, 120);
    const geometry::Scene& s = geometry::TheScene();
    EXPECT_NEAR(s.focusX, 4.7553, 5e-5);
    EXPECT_NEAR(s.focusY, -1.5451, 5e-5);
}

TEST(SchoolTheoryDefaults, LeavesSolidPenOfWidthOne) {
    ShowSchoolTheory(135, 70, 120);
    // Ticked before the redraw, so that the bunch's drawing too must hand back the thin solid pen.
    anaklasis().Check2->SetValue(1);
    RecordSchoolTheory();
    EXPECT_EQ(anaklasis().DrawStyle, forms::Solid);
    EXPECT_EQ(anaklasis().DrawWidth, 1);
}

// The reflected principal ray through the pole leaves V at the angle of incidence, turned from
// the direction back to O.
TEST(SchoolTheoryPoleRay, RightAngleAtThePoleReflectsAlongTheTangent) {
    // A is 20 from O at 100 degrees, V is 10 from O at 40. The 60 degrees between them make a
    // right angle at V, so the reflected ray leaves at 40 - 90 = -50 degrees.
    ShowSchoolTheory(100, 200, 220);
    const DrawRecording ops = RecordSchoolTheory();
    const double psi = (220 - 180) * kPi / 180;
    const auto reflected =
        LinesFrom(ops, 10 * std::cos(psi), 10 * std::sin(psi), forms::RGB(0, 0, 255));
    ASSERT_EQ(reflected.size(), 1u);
    EXPECT_NEAR(Length(reflected[0]), 15, 1e-9);
    EXPECT_NEAR(std::atan2(reflected[0].y2 - reflected[0].y1, reflected[0].x2 - reflected[0].x1),
                psi - kPi / 2, 1e-9);
}

double DegreesOf(const DrawOp& line) {
    return std::atan2(line.y2 - line.y1, line.x2 - line.x1) * 180 / kPi;
}

// The blue ray leaves the pole as the ray from A is reflected there, so it runs through the
// image point of a real image and away from that of a virtual one, on both sides of the axis.
class PoleRayThroughTheImage : public ::testing::TestWithParam<int> {};

TEST_P(PoleRayThroughTheImage, OnTheRayOrItsBackwardExtension) {
    ShowSchoolTheory(135, 70, GetParam());
    const DrawRecording ops = RecordSchoolTheory();
    const geometry::Scene& s = geometry::TheScene();
    const double psi = (135.0 * GetParam() / 100 - 180) * kPi / 180;
    const double vx = 10 * std::cos(psi), vy = 10 * std::sin(psi);
    const auto reflected = LinesFrom(ops, vx, vy, forms::RGB(0, 0, 255));
    ASSERT_EQ(reflected.size(), 1u);
    const double dx = reflected[0].x2 - vx, dy = reflected[0].y2 - vy;
    const double ix = s.imageX - vx, iy = s.imageY - vy;
    // The cross product over both lengths is the sine of the angle, zero whether the image lies
    // ahead or behind; the sign of the dot product then tells which.
    EXPECT_NEAR((dx * iy - dy * ix) / std::hypot(dx, dy) / std::hypot(ix, iy), 0, 1e-9);
    EXPECT_EQ(dx * ix + dy * iy > 0, !s.imageIsVirtual);
}

// Bars below and above 100 put the axis on either side of the line through A and O; 220 gives the
// virtual image.
INSTANTIATE_TEST_SUITE_P(AxisBars, PoleRayThroughTheImage,
                         ::testing::Values(40, 60, 80, 95, 105, 120, 150, 220));

TEST(SchoolTheoryPoleRay, BelowAHundredTheReflectionTurnsAwayFromTheIncomingRay) {
    // The axis is at -72 degrees, so O is seen from V at 108 and A at about 119.1. The ray leaves
    // 11.1 degrees to the other side, at 96.9.
    ShowSchoolTheory(135, 70, 80);
    const DrawRecording ops = RecordSchoolTheory();
    const double psi = (135.0 * 80 / 100 - 180) * kPi / 180;
    const auto reflected =
        LinesFrom(ops, 10 * std::cos(psi), 10 * std::sin(psi), forms::RGB(0, 0, 255));
    ASSERT_EQ(reflected.size(), 1u);
    EXPECT_NEAR(DegreesOf(reflected[0]), 96.9, 0.05);
}

TEST(SchoolTheoryPoleRay, AOnThePoleDrawsNoPoleRayButTheRest) {
    // The axis at 360 - 180 = 180 degrees puts V on A, so the ray between them has no direction to
    // reflect. At object distance zero the image falls on the pole as well.
    ShowSchoolTheory(180, 100, 200);
    const DrawRecording ops = RecordSchoolTheory();
    EXPECT_TRUE(LinesFrom(ops, -10, 0, forms::RGB(0, 0, 255)).empty());
    EXPECT_EQ(LinesFrom(ops, -10, 0, forms::RGB(255, 0, 0)).size(), 1u); // the optical axis
    const geometry::Scene& s = geometry::TheScene();
    EXPECT_NEAR(s.imageX, -10, 1e-9);
    EXPECT_NEAR(s.imageY, 0, 1e-9);
}

struct FocalPlaneCase {
    int allagigonias, protosimio, goniaaxona1;
};

class AInTheFocalPlane : public ::testing::TestWithParam<FocalPlaneCase> {};

// The image lies at infinity: nothing of an image point, neither on the mirror nor in the zoom
// window, may stay from the setting before.
TEST_P(AInTheFocalPlane, DrawsNoConstructionAndNoImage) {
    const FocalPlaneCase& c = GetParam();
    ShowSchoolTheory(c.allagigonias, c.protosimio, c.goniaaxona1);
    geometry::Scene& s = geometry::TheScene();
    // Planted values: 3 and 4 must survive the redraw, which shows that no image was stored, while
    // the focus must be replaced.
    s.focusX = 1, s.focusY = 2, s.imageX = 3, s.imageY = 4, s.imageIsVirtual = false;
    const DrawRecording ops = RecordSchoolTheory();
    {
        Recording zoom({&tomes()});
        // The recorder is already on the zoom window, so the drawing that this tick sets off is
        // caught.
        anaklasis().Check2->SetValue(1);
        EXPECT_TRUE(OfKind(zoom.ops, DrawOp::Kind::Spot).empty());
        EXPECT_TRUE(PrintedTexts(zoom.ops).empty());
        anaklasis().Check2->SetValue(0);
    }
    // The focus is the present axis's, halfway from the centre to the mirror: the zoom window
    // looks there.
    EXPECT_NEAR(std::hypot(s.focusX, s.focusY), s.radius / 2.0, 1e-9);
    EXPECT_EQ(s.imageX, 3);
    EXPECT_EQ(s.imageY, 4);
    for (const DrawOp& line : OfKind(ops, DrawOp::Kind::Line)) {
        EXPECT_NE(line.color, forms::RGB(0, 255, 0));
        EXPECT_NE(line.color, forms::RGB(0, 255, 250));
    }
    for (const DrawOp& point : OfKind(ops, DrawOp::Kind::Spot)) {
        EXPECT_NE(point.color, forms::RGB(0, 255, 0));
        EXPECT_NE(point.color, forms::RGB(255, 255, 0));
    }
}

// The axis is at -180 and -210 degrees, the same directions as A's 180 and 150. A is 5 from O, so
// it sits on the focus itself.
INSTANTIATE_TEST_SUITE_P(Settings, AInTheFocalPlane,
                         ::testing::Values(FocalPlaneCase{180, 50, 0},
                                           FocalPlaneCase{150, 50, -20}),
                         [](const auto& info) {
                             return "Initial" + std::to_string(info.param.allagigonias);
                         });

} // namespace
