/*
 * Checks the plane geometry of reflected rays: reflection on a circular mirror, the crossing of
 * two lines and the stretch of a line across a square. A ReflectedRay is a point with a direction,
 * so the rays that ReflectOnMirror returns can go straight into Crossing. The tables hold results
 * worked out by hand, while the reflection tests check properties that must hold for any correct
 * ray.
 */
#include "geometry/paraxial.h"
#include "geometry/paraxial_bunch.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

using geometry::PlanePoint;
using geometry::ReflectedRay;

namespace {

constexpr double kPi = std::numbers::pi;

// Positive when b points counterclockwise from a, so its sign tells on which side of a the vector
// b lies.
double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }
double Dot(double ax, double ay, double bx, double by) { return ax * bx + ay * by; }

struct ReflectionCase {
    PlanePoint a;
    double theta;
};

class MirrorReflection : public ::testing::TestWithParam<ReflectionCase> {};

// The reflected ray leaves M at the angle of incidence, on the other side of the normal MO.
TEST_P(MirrorReflection, AngleOfReflectionEqualsAngleOfIncidence) {
    const ReflectionCase& c = GetParam();
    const ReflectedRay ray = geometry::ReflectOnMirror(c.a, {0, 0}, 10, c.theta);
    EXPECT_NEAR(ray.x, 10 * std::cos(c.theta), 1e-12);
    EXPECT_NEAR(ray.y, 10 * std::sin(c.theta), 1e-12);
    const double toAx = c.a.x - ray.x, toAy = c.a.y - ray.y;
    const double normalX = -ray.x, normalY = -ray.y;
    // The direction keeps the length of MA. An equal dot product with the normal means an equal
    // angle to it, and the opposite cross product puts the ray on the other side.
    EXPECT_NEAR(std::hypot(ray.dx, ray.dy), std::hypot(toAx, toAy), 1e-12);
    EXPECT_NEAR(Dot(ray.dx, ray.dy, normalX, normalY), Dot(toAx, toAy, normalX, normalY), 1e-12);
    EXPECT_NEAR(Cross(normalX, normalY, ray.dx, ray.dy), -Cross(normalX, normalY, toAx, toAy),
                1e-12);
}

// In the last two cases A lies on the line MO, so both cross products vanish and the ray runs back
// along the radius.
INSTANTIATE_TEST_SUITE_P(Rays, MirrorReflection,
                         ::testing::Values(ReflectionCase{{-4.9497, 4.9497}, -0.3},
                                           ReflectionCase{{3, 1}, 2.5},
                                           ReflectionCase{{0, -7}, kPi / 2},
                                           ReflectionCase{{0, 0}, 1}));

// Mirror points at equal angles on either side of the axis give reflected rays that are mirror
// images of each other, so they can only meet on the axis.
TEST(BunchCrossing, SymmetricRaysFromAPointOnTheAxisCrossOnTheAxis) {
    const geometry::OpticalAxis axis{-kPi / 4, 10};
    const PlanePoint a = axis.At(-7, 0);
    for (double phi : {0.02, 0.04}) {
        const auto crossing =
            geometry::Crossing(geometry::ReflectOnMirror(a, {0, 0}, 10, axis.psi + phi),
                               geometry::ReflectOnMirror(a, {0, 0}, 10, axis.psi - phi));
        ASSERT_TRUE(crossing);
        EXPECT_NEAR(axis.Lateral(*crossing), 0, 1e-9);
    }
}

struct CrossingCase {
    const char* name;
    ReflectedRay a, b;
    bool crosses;
    PlanePoint at;
};

class LineCrossing : public ::testing::TestWithParam<CrossingCase> {};

TEST_P(LineCrossing, HandlesEveryDirection) {
    const CrossingCase& c = GetParam();
    const auto crossing = geometry::Crossing(c.a, c.b);
    ASSERT_EQ(crossing.has_value(), c.crosses);
    if (!c.crosses)
        return;
    EXPECT_NEAR(crossing->x, c.at.x, 1e-12);
    EXPECT_NEAR(crossing->y, c.at.y, 1e-12);
}

// The rays count as whole lines, backwards too: in VerticalAndHorizontal the first starts at (3,
// 5) heading up, yet the crossing is at (3, 1) below. Directions (1, 2) and (-2, -4) have cross
// product 0, so there is no crossing and the last field is ignored.
INSTANTIATE_TEST_SUITE_P(
    Lines, LineCrossing,
    ::testing::Values(CrossingCase{"Oblique", {0, 0, 1, 1}, {4, 0, -1, 1}, true, {2, 2}},
                      CrossingCase{"Vertical", {3, 5, 0, -2}, {0, 1, 1, 1}, true, {3, 4}},
                      CrossingCase{
                          "VerticalAndHorizontal", {3, 5, 0, 2}, {0, 1, -4, 0}, true, {3, 1}},
                      CrossingCase{"Parallel", {0, 0, 1, 2}, {1, 0, -2, -4}, false, {}},
                      CrossingCase{"BothVertical", {0, 0, 0, 1}, {1, 0, 0, 3}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct AcrossCase {
    const char* name;
    ReflectedRay ray;
    std::vector<geometry::PlaneSegment> segments;
};

class AcrossTheSquare : public ::testing::TestWithParam<AcrossCase> {};

TEST_P(AcrossTheSquare, EdgeToEdgeOnceOrTwice) {
    const geometry::ZoomSquare square{2, 1, 1}; // x from 1 to 3, y from 0 to 2
    const AcrossCase& c = GetParam();
    const auto segments = geometry::LineAcrossSquare(c.ray, square);
    ASSERT_EQ(segments.size(), c.segments.size());
    for (std::size_t k = 0; k < segments.size(); ++k) {
        EXPECT_NEAR(segments[k].from.x, c.segments[k].from.x, 1e-12);
        EXPECT_NEAR(segments[k].from.y, c.segments[k].from.y, 1e-12);
        EXPECT_NEAR(segments[k].to.x, c.segments[k].to.x, 1e-12);
        EXPECT_NEAR(segments[k].to.y, c.segments[k].to.y, 1e-12);
    }
}

// The left-to-right segment comes first, then the top-to-bottom one, whichever way the ray points.
// Oblique follows y = x / 2: it meets x = 1 and x = 3 at 0.5 and 1.5, and y = 2 and y = 0 at x = 4
// and x = 0, which lie outside the square. A vertical or horizontal ray yields just one segment,
// since it never meets the other pair of edges.
INSTANTIATE_TEST_SUITE_P(
    Rays, AcrossTheSquare,
    ::testing::Values(AcrossCase{"Oblique", {0, 0, 2, 1}, {{{1, 0.5}, {3, 1.5}}, {{4, 2}, {0, 0}}}},
                      AcrossCase{"Vertical", {2.5, -7, 0, 3}, {{{2.5, 2}, {2.5, 0}}}},
                      AcrossCase{"Horizontal", {-5, 0.5, -1, 0}, {{{1, 0.5}, {3, 0.5}}}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
