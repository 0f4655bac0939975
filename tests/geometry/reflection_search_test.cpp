/*
 * Runs the reflection-point search on chosen settings and compares what it stores with known
 * angles. Each test takes a Scene of radius 10, calls PlaceAandB and then FindReflectionPoints,
 * and reads pointCount and the entries from point[1] on. One table covers ordinary, touching and
 * merging positions; the other tests check the angle stored with each point and what a second
 * search on the same Scene leaves alone.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/reflection_search.h"

namespace geometry {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

Scene MirrorOfRadius10() {
    Scene scene;
    scene.radius = 10;
    return scene;
}

struct Example {
    const char* what;
    int protosimio, deyterosimio, initialAngle;
    // Expected polar angles in ascending order, between -180 and 180. Entry k - 1 belongs to
    // point[k], and the list is empty where no point may be found.
    std::vector<double> degrees;
    // In degrees, like the list above; a row sets its own only where rounding moves the root
    // further.
    double tolerance = 1e-6;
};

std::string Describe(const Example& example) {
    return std::string(example.what) + " (" + std::to_string(example.protosimio) + ", " +
           std::to_string(example.deyterosimio) + ", " + std::to_string(example.initialAngle) + ")";
}

TEST(FindReflectionPoints, FindsTheKnownPoints) {
    // With initial angle 180, A and B lie on the x axis on either side of O, and PO bisects the
    // angle APB where PA / PB = AO / OB. For 70 and 50 the ratio is 7 / 5, which gives a cosine of
    // 2 / 7, or 73.398 degrees above and below the axis. For 50 and 25 the ratio 2 is reached only
    // at (10, 0), as 15 / 7.5; that point lies on line AB, so none is expected.
    const Example examples[] = {
        {"start values", 70, 50, 135, {-103.374852112, 127.329306215}},
        {"four points", 90, 90, 60, {-150, 14.206836318, 30, 45.793163682}},
        // A and B symmetric about the 60 degree line. The root there is triple, which rounding
        // of A's coordinates moves by about 2e-4 degree.
        {"symmetric", 50, 50, 120, {-120, 60}, 1e-3},
        {"roots between the arcs rejected", 20, 110, 10, {-177.589196773}},
        {"B next to O", 64, 1, 90, {-91.467319781, 89.677687430}},
        {"points 0.04 degree apart", 99, 142, 60, {-152.514429411, 55.095477270, 55.136461820}},
        {"point near the end of the second-cut arc", 120, 85, 45, {-155.549419580}},
        {"AB meets the mirror near 9.72 degrees", 118, 16, 10, {-172.027465002}},
        {"A on the mirror", 100, 106, 20, {-170.143890147, 19.580746788}},
        {"B on the mirror, A nearly on its tangent", 139, 100, 44, {-156.324585040, 0.004655874}},
        {"B on the tangent at A", 100, 200, 60, {-154.341093727}},
        {"AB vertical", 80, 40, 60, {-143.189801632, 53.792462487}},
        {"AB vertical through B on the mirror", 100, 50, 60, {-143.778160706}},
        {"AB touches the mirror at 60 degrees", 200, 200, 120, {-120}},
        {"AB nearly touches the mirror", 132, 180, 97, {-134.520601455, 56.250976685}},
        {"initial angle 180", 70, 50, 180, {-73.398451128, 73.398451128}},
        {"initial angle 180, A and B on the mirror", 100, 100, 180, {-90, 90}},
        // In exact numbers the pair of points merges on the x axis, which lies on AB; the
        // single-precision 0.3 keeps the pair just apart.
        {"initial angle 180, pair next to the axis", 75, 30, 180, {-0.020852480, 0.020852356}},
        {"initial angle 180, pair merged on the axis", 50, 25, 180, {}},
    };
    for (const Example& example : examples) {
        Scene scene = MirrorOfRadius10();
        scene.PlaceAandB(example.protosimio, example.deyterosimio, example.initialAngle);
        scene.FindReflectionPoints();
        const int expectedCount = static_cast<int>(example.degrees.size());
        EXPECT_EQ(scene.pointCount, expectedCount) << Describe(example);
        // A wrong count is reported above without ending the test, so the loop stops at the
        // shorter of the two lists and never reads past the expected angles.
        for (int k = 1; k <= std::min(scene.pointCount, expectedCount); ++k) {
            EXPECT_NEAR(scene.point[k].angle / kDegree, example.degrees[k - 1], example.tolerance)
                << Describe(example) << " P" << k;
        }
    }
}

// The angle APB at the k-th point, from the coordinates of A, B and the point alone.
double AngleAPB(const Scene& scene, int k) {
    const double ax = scene.ax - scene.point[k].x, ay = scene.ay - scene.point[k].y;
    const double bx = scene.bx - scene.point[k].x, by = scene.by - scene.point[k].y;
    // The cross and dot products share the factor PA * PB, so atan2 needs no unit vectors. It also
    // stays accurate near 0 and 180 degrees, where an arc cosine loses digits. The absolute value
    // makes the order of A and B irrelevant.
    return std::atan2(std::abs(ax * by - ay * bx), ax * bx + ay * by);
}

TEST(FindReflectionPoints, StoresTheAngleAPBWithEachPoint) {
    Scene scene = MirrorOfRadius10();
    scene.PlaceAandB(70, 50, 135);
    scene.FindReflectionPoints();
    ASSERT_EQ(scene.pointCount, 2);
    // A fixed figure with two decimals, hence half a unit of the last one as tolerance. The loop
    // below then checks both points against their coordinates.
    EXPECT_NEAR(scene.point[1].doubleReflection / kDegree, 47.12, 0.005);
    for (int k = 1; k <= scene.pointCount; ++k)
        EXPECT_NEAR(scene.point[k].doubleReflection, AngleAPB(scene, k), 1e-9) << "P" << k;
}

TEST(FindReflectionPoints, RewritesOnlyTheEntriesOfItsPoints) {
    Scene scene = MirrorOfRadius10();
    scene.PlaceAandB(90, 90, 60);
    scene.FindReflectionPoints();
    ASSERT_EQ(scene.pointCount, 4);
    // A full copy, taken before the same Scene is searched again, to compare the old entries with.
    const Scene fourPoints = scene;

    scene.by = 3;
    // A count left from earlier must be replaced and not added to: the search below has to end
    // with 2.
    scene.pointCount = 7;
    scene.PlaceAandB(70, 50, 135);
    // Set again because PlaceAandB has just put by back to 0; the check below thus shows that
    // FindReflectionPoints resets it too.
    scene.by = 3;
    scene.FindReflectionPoints();

    EXPECT_EQ(scene.by, 0);
    ASSERT_EQ(scene.pointCount, 2);
    // Points are numbered from 1, so entry 0 belongs to none, and the second search fills only 1
    // and 2. Entries 3 and 4 must still hold the points at 30 and 45.79 degrees, equal to the last
    // bit.
    for (int k : {0, 3, 4}) {
        EXPECT_EQ(scene.point[k].x, fourPoints.point[k].x) << k;
        EXPECT_EQ(scene.point[k].y, fourPoints.point[k].y) << k;
        EXPECT_EQ(scene.point[k].angle, fourPoints.point[k].angle) << k;
        EXPECT_EQ(scene.point[k].doubleReflection, fourPoints.point[k].doubleReflection) << k;
    }
}

} // namespace
} // namespace geometry
