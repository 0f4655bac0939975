// Checks the reflection-point search over a grid of scroll-bar settings against an independent
// computation in long double: a fine scan of the arcs for the points at which the unit vectors
// towards A and towards B make opposite angles with the radius.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "geometry/reflection_search.h"

namespace geometry {
namespace {

using Real = long double;

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kDegree = kPi / 180;
constexpr int kScanPointsPerDegree = 50;

struct Vec {
    Real x;
    Real y;
};

Real Cross(Vec u, Vec v) { return u.x * v.y - u.y * v.x; }

Real Dot(Vec u, Vec v) { return u.x * v.x + u.y * v.y; }

Vec UnitFromTo(Vec from, Vec to) {
    const Real length =
        std::sqrt(Dot({to.x - from.x, to.y - from.y}, {to.x - from.x, to.y - from.y}));
    return {(to.x - from.x) / length, (to.y - from.y) / length};
}

// The mirror seen from the point at polar angle phi: the outward normal there and the unit
// vectors towards A and towards B.
struct View {
    Vec normal;
    Vec toA;
    Vec toB;
};

class Mirror {
  public:
    explicit Mirror(const Scene& scene)
        : radius_(scene.radius), a_{scene.ax, scene.ay}, b_{scene.bx, Real(scene.by)} {}

    View At(Real phi) const { return At(std::cos(phi), std::sin(phi)); }

    View At(Real cosine, Real sine) const {
        const Vec p{radius_ * cosine, radius_ * sine};
        return {{cosine, sine}, UnitFromTo(p, a_), UnitFromTo(p, b_)};
    }

  private:
    Real radius_;
    Vec a_;
    Vec b_;
};

// Zero where the normal bisects the angle between toA and toB, inside or, when the two are
// opposite, outside.
Real SineBalance(const View& view) {
    return Cross(view.normal, view.toA) + Cross(view.normal, view.toB);
}

// |sin APB|: 0 when P lies on line AB.
Real CollinearitySine(const View& view) { return std::abs(Cross(view.toA, view.toB)); }

// The angle between the line PO and the line towards a point, from the unit vector towards it.
Real AngleToRadius(const View& view, Vec toPoint) {
    const Vec toCentre{-view.normal.x, -view.normal.y};
    return std::atan2(std::abs(Cross(toCentre, toPoint)), Dot(toCentre, toPoint));
}

struct Arc {
    Real from;
    Real to;
};

std::vector<Arc> MirrorArcs(int initialAngle) {
    return {{-180 * kDegree, (initialAngle - 180) * kDegree}, {0, initialAngle * kDegree}};
}

bool OnAnArc(Real phi, int initialAngle) {
    for (const Arc& arc : MirrorArcs(initialAngle)) {
        if (arc.from <= phi && phi <= arc.to) {
            return true;
        }
    }
    return false;
}

struct ReferenceRoot {
    Real angle;
    Real collinearitySine;
    Real slope; // of the sine balance
};

// Cosines and sines of the scan points, half a scan step off every whole degree, shared by all
// settings.
class ScanTable {
  public:
    ScanTable() {
        for (int k = 0; k < 360 * kScanPointsPerDegree; ++k) {
            const Real phi = -kPi + (k + Real(0.5)) * kDegree / kScanPointsPerDegree;
            cosines_.push_back(std::cos(phi));
            sines_.push_back(std::sin(phi));
        }
    }

    static int IndexAfter(Real phi) {
        return static_cast<int>(std::lround((phi + kPi) / kDegree * kScanPointsPerDegree));
    }
    static Real AngleAt(int k) { return -kPi + (k + Real(0.5)) * kDegree / kScanPointsPerDegree; }
    Real Cosine(int k) const { return cosines_[k]; }
    Real Sine(int k) const { return sines_[k]; }

  private:
    std::vector<Real> cosines_;
    std::vector<Real> sines_;
};

const ScanTable& TheScanTable() {
    static const ScanTable table;
    return table;
}

Real BisectSineBalance(const Mirror& mirror, Real lo, Real hi) {
    const bool negativeAtLo = SineBalance(mirror.At(lo)) < 0;
    for (int halving = 0; halving < 64; ++halving) {
        const Real mid = (lo + hi) / 2;
        ((SineBalance(mirror.At(mid)) < 0) == negativeAtLo ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

Real SlopeAt(const Mirror& mirror, Real phi) {
    constexpr Real h = 1e-9;
    return (SineBalance(mirror.At(phi + h)) - SineBalance(mirror.At(phi - h))) / (2 * h);
}

std::vector<ReferenceRoot> ReferenceRoots(const Scene& scene) {
    const Mirror mirror(scene);
    const ScanTable& table = TheScanTable();
    std::vector<ReferenceRoot> roots;
    for (const Arc& arc : MirrorArcs(scene.initialAngle)) {
        const int first = ScanTable::IndexAfter(arc.from);
        const int last = ScanTable::IndexAfter(arc.to) - 1;
        Real previous = SineBalance(mirror.At(table.Cosine(first), table.Sine(first)));
        for (int k = first + 1; k <= last; ++k) {
            const Real current = SineBalance(mirror.At(table.Cosine(k), table.Sine(k)));
            if ((previous < 0) != (current < 0)) {
                const Real root =
                    BisectSineBalance(mirror, ScanTable::AngleAt(k - 1), ScanTable::AngleAt(k));
                roots.push_back({root, CollinearitySine(mirror.At(root)), SlopeAt(mirror, root)});
            }
            previous = current;
        }
    }
    return roots;
}

Real Degrees(Real radians) { return radians / kDegree; }

struct Setting {
    int protosimio;
    int deyterosimio;
    int initialAngle;
};

std::string Describe(const Setting& setting) {
    return std::to_string(setting.protosimio) + ", " + std::to_string(setting.deyterosimio) + ", " +
           std::to_string(setting.initialAngle);
}

std::vector<Setting> GridOfSettings() {
    const int distances[] = {1, 13, 30, 50, 64, 85, 99, 100, 101, 118, 150, 200};
    std::vector<int> angles = {60, 90, 120, 180};
    for (int angle = 10; angle < 180; angle += 6) {
        angles.push_back(angle);
    }
    std::vector<Setting> grid;
    for (int angle : angles) {
        for (int protosimio : distances) {
            for (int deyterosimio : distances) {
                grid.push_back({protosimio, deyterosimio, angle});
            }
        }
    }
    // Line AB vertical.
    for (int deyterosimio = 1; deyterosimio <= 100; deyterosimio += 3) {
        grid.push_back({2 * deyterosimio, deyterosimio, 60});
    }
    return grid;
}

constexpr Real kRequiredSine = 1e-4;  // reference roots at least this far from line AB
constexpr Real kCollinearSine = 1e-9; // stored points must be farther from line AB
constexpr Real kLawTolerance = 1e-10; // radians
constexpr Real kAngleTolerance = 1e-6 * kDegree;
// Where the balance is flat (a double or triple root) no double-precision search can locate the
// root better than its rounding error divided by the slope.
constexpr Real kDoubleRoundingError = 1e-13;
constexpr Real kFlatRootTolerance = 1e-3 * kDegree;

void ExpectStoredPointsObeyTheLawOfReflection(const Scene& scene, const std::string& where) {
    const Mirror mirror(scene);
    for (int k = 1; k <= scene.pointCount; ++k) {
        const Real phi = scene.point[k].angle;
        const Real polar = std::atan2(Real(scene.point[k].y), Real(scene.point[k].x));
        const View view = mirror.At(polar);
        EXPECT_NEAR(double(Degrees(polar)), double(Degrees(phi)), 1e-9) << where << " P" << k;
        EXPECT_TRUE(OnAnArc(phi, scene.initialAngle)) << where << " P" << k;
        EXPECT_LT(std::abs(AngleToRadius(view, view.toA) - AngleToRadius(view, view.toB)),
                  kLawTolerance)
            << where << " P" << k;
        EXPECT_LE(Cross(view.normal, view.toA) * Cross(view.normal, view.toB), 0)
            << where << " P" << k << ": A and B on one side of OP";
        EXPECT_GT(CollinearitySine(view), kCollinearSine) << where << " P" << k;
        if (k > 1) {
            EXPECT_GT(phi, scene.point[k - 1].angle) << where << " P" << k;
        }
    }
}

void ExpectEveryReferenceRootStored(const Scene& scene, const std::string& where) {
    for (const ReferenceRoot& root : ReferenceRoots(scene)) {
        if (root.collinearitySine < kRequiredSine) {
            continue;
        }
        const Real tolerance =
            kAngleTolerance +
            std::min(kDoubleRoundingError / std::abs(root.slope), kFlatRootTolerance);
        bool stored = false;
        for (int k = 1; k <= scene.pointCount; ++k) {
            stored = stored || std::abs(scene.point[k].angle - root.angle) < tolerance;
        }
        EXPECT_TRUE(stored) << where << ": no point at " << double(Degrees(root.angle));
    }
}

TEST(ReflectionSearchGrid, StoresExactlyTheReflectionPointsOfTheArcs) {
    Scene scene;
    scene.radius = 10;
    for (const Setting& setting : GridOfSettings()) {
        scene.PlaceAandB(setting.protosimio, setting.deyterosimio, setting.initialAngle);
        scene.FindReflectionPoints();
        const std::string where = Describe(setting);
        ExpectStoredPointsObeyTheLawOfReflection(scene, where);
        ExpectEveryReferenceRootStored(scene, where);
    }
}

} // namespace
} // namespace geometry
