/*
 * Tests the way back from a dragged point to scroll-bar values: a position in the plane becomes a
 * distance or a polar angle, which is rounded and held inside the bar's range. Distances are
 * clamped, while angles outside the range go to an end by the shorter way round the circle, or
 * stay at the end where the bar already is. The later tests apply these rules to A, B and the two
 * ends of the first mirror.
 */
#include "geometry/dragged_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace geometry {
namespace {

// Both ends of a range are values the bar can take. Distances count hundredths of the radius, so
// with kRadius this range spans 0.1 to 20.
constexpr BarRange kDistance{1, 200};   // protosimio, DEYTEROSIMIO
constexpr BarRange kDirection{10, 180}; // Allagigonias
constexpr BarRange kInitialAngle{20, 79};
constexpr BarRange kMirrorAngle{4, 12};
constexpr double kRadius = 10;

// Angles run counter-clockwise from the positive x axis, so AtPolar(3, -90) is about (0, -3).
PlanePoint AtPolar(double length, double degrees) {
    const double a = degrees * std::numbers::pi / 180;
    return {length * std::cos(a), length * std::sin(a)};
}

TEST(NearestBarValue, RoundsAndStaysInRange) {
    struct Case {
        double value;
        int expected;
    };
    // A half rounds up, 70.5 to 71, and values beyond the ends are clamped: 281 gives 200 and -5
    // gives 1.
    const Case cases[] = {{70.4, 70}, {70.5, 71}, {199.6, 200}, {281, 200}, {0.2, 1}, {-5, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(NearestBarValue(c.value, kDistance), c.expected) << c.value;
}

TEST(NearestAngleBarValue, GoesToTheNearerEndRoundTheCircle) {
    struct Case {
        double degrees;
        BarRange range;
        int expected;
    };
    // Plain clamping would send every negative angle to the lower end. Round the circle, -100 is
    // 260, which is 80 from 180 but 110 from 10, so it gives 180. Whole turns do not matter
    // either: -353 is 7, inside 4..12.
    const Case cases[] = {
        {120.3, kDirection, 120}, {-20, kDirection, 10},   {-100, kDirection, 180},
        {190, kDirection, 180},   {359, kDirection, 10},   {85, kInitialAngle, 79},
        {10, kInitialAngle, 20},  {-170, kMirrorAngle, 4}, {30, kMirrorAngle, 12},
        {7.4, kMirrorAngle, 7},   {-353, kMirrorAngle, 7},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NearestAngleBarValue(c.degrees, c.range), c.expected)
            << c.degrees << " in " << c.range.min << ".." << c.range.max;
}

// A point dragged past an end stays there while the mouse goes round outside the range, also
// past the direction opposite the range's middle; a point that jumps in from inside the range
// still goes to the nearer end, and the mouse back inside takes it along again.
TEST(DraggedAngleBarValue, StaysAtTheEndReachedWhileTheMouseIsOutsideTheRange) {
    struct Case {
        double degrees;
        BarRange range;
        int current, expected;
    };
    // The ends of 10..180 are equally far at -85 degrees. At -90 the nearer end is 180, yet a bar
    // already at 10 stays there; from 135, which is no end, the same angle gives 180. Back inside
    // the range, at 15.2, the bar leaves its end and follows.
    const Case cases[] = {
        {-80, kDirection, 10, 10},   {-90, kDirection, 10, 10},   {-100, kDirection, 10, 10},
        {-150, kDirection, 10, 10},  {-90, kDirection, 180, 180}, {-80, kDirection, 180, 180},
        {-20, kDirection, 180, 180}, {-90, kDirection, 135, 180}, {-20, kDirection, 135, 10},
        {15.2, kDirection, 10, 15},  {170, kDirection, 10, 170},  {-30, kInitialAngle, 79, 79},
        {150, kMirrorAngle, 4, 4},   {150, kMirrorAngle, 8, 12},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraggedAngleBarValue(c.degrees, c.range, c.current), c.expected)
            << c.degrees << " from " << c.current << " in " << c.range.min << ".." << c.range.max;
}

TEST(PolarDegrees, RunsFromMinus180To180) {
    EXPECT_NEAR(PolarDegrees({-1, 1}), 135, 1e-12);
    EXPECT_NEAR(PolarDegrees({0, -2}), -90, 1e-12);
    // With y at +0 the negative x axis gives 180 and not -180, which matches the upper end of
    // kDirection.
    EXPECT_NEAR(PolarDegrees({-1, 0}), 180, 1e-12);
}

TEST(BarValuesForA, DistanceInHundredthsOfTheRadiusAndDirectionInDegrees) {
    struct Case {
        PlanePoint at;
        int distance, direction;
    };
    // A length of 28 is 280 hundredths of the radius and is cut to 200. The centre has distance 0,
    // raised to 1, and its polar angle counts as 0, which is nearest to direction 10.
    const Case cases[] = {
        {AtPolar(7, 135), 70, 135}, {AtPolar(8.04, 120.3), 80, 120}, {AtPolar(3, -90), 30, 180},
        {AtPolar(3, -20), 30, 10},  {AtPolar(28, 45), 200, 45},      {{0, 0}, 1, 10},
    };
    for (const Case& c : cases) {
        // The last argument is where A is now. Its direction, 135, is not an end of the range, so
        // a point outside the range goes to the nearer end.
        const PlaceOfA a = BarValuesForA(c.at, kRadius, kDistance, kDirection, {70, 135});
        EXPECT_EQ(a.distance, c.distance) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(a.direction, c.direction) << c.at.x << ", " << c.at.y;
    }
}

TEST(BarValueForB, CountsOnlyTheDistanceAlongTheAxis) {
    struct Case {
        PlanePoint at;
        int expected;
    };
    // The height above or below the axis changes nothing, and a point left of the centre counts as
    // a negative distance, so -5 gives the minimum 1 and not 50.
    const Case cases[] = {{{6.3, 1}, 63}, {{6.3, -4}, 63}, {{-5, 0}, 1}, {{25, 3}, 200}};
    for (const Case& c : cases)
        EXPECT_EQ(BarValueForB(c.at, kRadius, kDistance), c.expected) << c.at.x << ", " << c.at.y;
}

TEST(EndsOfFirstMirror, TheEndAtTheInitialAngleIsA1ToTheRightAndA0ToTheLeft) {
    for (const bool toLeft : {false, true}) {
        CompositeMirror chain;
        chain.PlaceFirstMirror(73, 10, toLeft);
        const FirstMirrorEnds ends = EndsOfFirstMirror(chain);
        EXPECT_NEAR(PolarDegrees(ends.atInitialAngle), 73, 1e-9) << toLeft;
        // 73 + 10 = 83 whichever way the chain is built; only the number of the end that lies
        // there changes.
        EXPECT_NEAR(PolarDegrees(ends.atSumOfAngles), 83, 1e-9) << toLeft;
        const PlanePoint sumEnd = chain.EndPoint(toLeft ? 1 : 0); // A1 to the left, else A0
        // Compared exactly, because the result must be the chain's own end point and not one
        // recomputed from the angles.
        EXPECT_EQ(ends.atSumOfAngles.x, sumEnd.x) << toLeft;
        EXPECT_EQ(ends.atSumOfAngles.y, sumEnd.y) << toLeft;
    }
}

TEST(InitialAngleFor, FollowsThePolarAngleWithinTheRange) {
    struct Case {
        double degrees;
        int expected;
    };
    // The length 25 is not the mirror's radius: only the direction of the point counts. The
    // current value 50 is no end of 20..79, so -30 goes to 20, 50 degrees away, and not to 79, 109
    // degrees away.
    const Case cases[] = {{65.3, 65}, {10, 20}, {100, 79}, {-30, 20}};
    for (const Case& c : cases)
        EXPECT_EQ(InitialAngleFor(AtPolar(25, c.degrees), kInitialAngle, 50), c.expected)
            << c.degrees;
}

TEST(MirrorAngleFor, IsThePolarAngleBeyondTheInitialAngle) {
    struct Case {
        double degrees;
        int initialAngle, expected;
    };
    // The initial angle is subtracted before the range applies: 80 - 73 = 7, while 95 - 73 = 22 is
    // cut to 12. A point at or before the initial angle, such as 60 - 73 = -13, gives the minimum
    // 4.
    const Case cases[] = {{80, 73, 7}, {95, 73, 12}, {73, 73, 4}, {60, 73, 4}, {90, 79, 11}};
    for (const Case& c : cases)
        EXPECT_EQ(MirrorAngleFor(AtPolar(25, c.degrees), c.initialAngle, kMirrorAngle, 8),
                  c.expected)
            << c.degrees << " from " << c.initialAngle;
}

} // namespace
} // namespace geometry
