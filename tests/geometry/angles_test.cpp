/*
 * Checks the angle helpers and the scene methods for angles and placement against tabulated
 * values: the cosine of an angle from three points, the tangent from a cosine, the angles at a
 * mirror point, and the placing of A and B from three integers. Each test walks a local table of
 * cases. The scene tests start each row from a fresh Scene of radius 10, so no row depends on the
 * one before.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "geometry/angles.h"
#include "geometry/scene.h"

namespace geometry {
namespace {

constexpr double kPi = std::numbers::pi;

Scene MirrorOfRadius10() {
    Scene scene;
    scene.radius = 10;
    return scene;
}

TEST(CosAngleAtPoint, GivesTheCosineAtTheMiddlePoint) {
    struct Case {
        double x1, y1, x2, y2, x3, y3;
        double cosine;
    };
    // In the first row the angle is at (10, 0), with (-10, 5) towards the first point and (-10, 0)
    // towards the last: 100 / (sqrt(125) * 10) = 2 / sqrt(5). In the last two rows one vector has
    // length zero, where the quotient would be 0 / 0; the expected result is 1.
    const Case cases[] = {
        {0, 5, 10, 0, 0, 0, 2 / std::sqrt(5.0)},
        {1, 0, 0, 0, 0, 1, 0},
        {1, 0, 0, 0, -3, 0, -1},
        {4, 4, 1, 1, 7, 7, 1},
        {3, 4, 3, 4, 0, 0, 1}, // middle point on the first point: no angle
        {0, 0, 3, 4, 3, 4, 1}, // middle point on the last point
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(CosAngleAtPoint(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3), c.cosine, 1e-15)
            << "at (" << c.x2 << ", " << c.y2 << ")";
    }
}

// Callers always take |atan| of the result, so the table holds atan(TanFromCos(c)).
TEST(TanFromCos, GivesTheTangentWithRoundingGuards) {
    struct Case {
        double cosine;
        double atanOfResult;
    };
    // A cosine one double beyond 1 or -1, as rounding can leave it, must still give 0: there 1 - c
    // * c is negative and its square root would be NaN.
    const Case cases[] = {
        {2 / std::sqrt(5.0), std::atan(0.5)},
        {0.5, kPi / 3},
        {-0.5, -kPi / 3},
        {0, kPi / 2},
        {1, 0},
        {std::nextafter(1.0, 2.0), 0},
        {-1, 0},
        {std::nextafter(-1.0, -2.0), 0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(std::atan(TanFromCos(c.cosine)), c.atanOfResult, 1e-15)
            << "cosine " << c.cosine;
    }
    // The atan of a huge finite number is also pi / 2 within the tolerance above, so the infinity
    // and its sign are checked on the result itself.
    EXPECT_EQ(TanFromCos(0), std::numeric_limits<double>::infinity());
}

TEST(AnglesAtMirrorPoint, FollowTheLineToA) {
    struct Case {
        const char* what;
        double ax, ay;
        double t;
        double followingAngle;
        double doubleReflection;
    };
    const double directionOf34 = std::atan2(4.0, 3.0);
    // In the obtuse row PA is (10, 5) and PO is (-10, 0), about 153.4 degrees apart; the
    // supplement, 26.6 degrees or atan(0.5), is what counts. The following angle is t plus this
    // angle, and the double reflection is twice it.
    const Case cases[] = {
        {"A on the y axis", 0, 5, 0, std::atan(0.5), 2 * std::atan(0.5)},
        {"A on the y axis, P opposite", 0, 5, kPi, kPi + std::atan(0.5), 2 * std::atan(0.5)},
        {"line to A along the tangent", 10, 10, 0, kPi / 2, kPi},
        {"obtuse angle counts as its supplement", 20, 5, 0, std::atan(0.5), 2 * std::atan(0.5)},
        {"P beyond A on the ray OA", 3, 4, directionOf34, directionOf34, 0},
        {"P on A", 10 * std::cos(directionOf34), 10 * std::sin(directionOf34), directionOf34,
         directionOf34, 0},
    };
    for (const Case& c : cases) {
        Scene scene = MirrorOfRadius10();
        scene.ax = c.ax;
        scene.ay = c.ay;
        // Near a cosine of 1 an error of 1e-16 already moves the angle by about 1.4e-8, so the
        // rows with angle 0 need this wider tolerance.
        EXPECT_NEAR(scene.FollowingAngleAt(c.t), c.followingAngle, 1e-7) << c.what;
        EXPECT_NEAR(scene.DoubleReflectionAt(c.t), c.doubleReflection, 1e-7) << c.what;
    }
}

TEST(PlaceAandB, UsesSinglePrecisionFractionsOfTheRadius) {
    // The screens once computed pi as 4 atan(1): the very same double, so no picture moves.
    EXPECT_EQ(4 * std::atan(1.0), std::numbers::pi);
    struct Case {
        int protosimio, deyterosimio, allagigonias;
        double ax, ay, bx;
    };
    // The fractions are rounded to float before they multiply the radius: 33 becomes
    // 0.33000001311302185, so bx is 3.3000001311302185 and not 3.3. Computing them in double would
    // fail these rows.
    const Case cases[] = {
        {70, 50, 135, -4.949747384012135, 4.949747384012136, 5},
        {100, 100, 90, 6.123233995736766e-16, 10, 10}, // A and B exactly on the mirror
        {1, 200, 180, -0.09999999776482582, 1.2246467717743641e-17, 20},
        {200, 33, 60, 10.000000000000002, 17.32050807568877, 3.3000001311302185},
    };
    for (const Case& c : cases) {
        Scene scene = MirrorOfRadius10();
        // A nonzero start shows that PlaceAandB itself puts B back on the x axis.
        scene.by = 7;
        scene.PlaceAandB(c.protosimio, c.deyterosimio, c.allagigonias);
        EXPECT_EQ(scene.initialAngle, c.allagigonias);
        EXPECT_NEAR(scene.ax, c.ax, 1e-14) << c.protosimio;
        EXPECT_NEAR(scene.ay, c.ay, 1e-14) << c.protosimio;
        EXPECT_EQ(scene.bx, c.bx) << c.deyterosimio;
        EXPECT_EQ(scene.by, 0);
    }
}

} // namespace
} // namespace geometry
