#include "curves/etiketa.h"
#include "curves/parastasi.h"
#include "geometry/reflection_search.h"
#include "geometry/scene.h"
#include "mirror/tomes.h"
#include "tests/support/recording.h"
#include "tests/support/start_values.h"
#include "tests/support/widgets.h"
#include "tests/sweeps/sweep_checks.h"

#include <QSignalBlocker>
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

using forms::DrawOp;
using forms::DrawRecording;
using std::numbers::pi;

namespace {

struct Range {
    int min, max;
};

struct Bar {
    forms::ScrollBar* Anaklasis::*control;
    Range range;
    // Values at which the geometry degenerates or a formula changes branch.
    std::vector<int> notable;
};

// A on the mirror at 100; 2 x DEYTEROSIMIO = protosimio at 60 degrees makes line AB vertical; at
// 180 degrees O lies on line AB; an axis angle of 0 or 100 percent puts the pole on B or on A.
const std::array<Bar, 5> kBars{{
    {&Anaklasis::protosimio, {1, 200}, {1, 2, 99, 100, 101, 199, 200}},
    {&Anaklasis::DEYTEROSIMIO, {1, 200}, {1, 2, 50, 99, 100, 101, 199, 200}},
    {&Anaklasis::Allagigonias, {10, 180}, {10, 11, 60, 90, 120, 179, 180}},
    {&Anaklasis::goniaaxona1, {-20, 240}, {-20, 0, 50, 100, 200, 240}},
    {&Anaklasis::deltagonia, {10, 100}, {10, 11, 99, 100}},
}};

constexpr int kProtosimio = 0, kDeyterosimio = 1, kAllagigonias = 2;

struct Setting {
    std::array<int, 5> bars; // in the order of kBars
    int check1, check2;
};

std::string Describe(const Setting& s) {
    return "protosimio " + std::to_string(s.bars[0]) + ", DEYTEROSIMIO " +
           std::to_string(s.bars[1]) + ", Allagigonias " + std::to_string(s.bars[2]) +
           ", goniaaxona1 " + std::to_string(s.bars[3]) + ", deltagonia " +
           std::to_string(s.bars[4]) + ", Check1 " + std::to_string(s.check1) + ", Check2 " +
           std::to_string(s.check2);
}

// Both ends of every scroll bar with every state of the two check boxes.
std::vector<Setting> Corners() {
    std::vector<Setting> corners;
    for (int mask = 0; mask < (1 << (kBars.size() + 2)); ++mask) {
        Setting s{};
        for (size_t i = 0; i < kBars.size(); ++i)
            s.bars[i] = (mask >> i) & 1 ? kBars[i].range.max : kBars[i].range.min;
        s.check1 = (mask >> kBars.size()) & 1;
        s.check2 = (mask >> (kBars.size() + 1)) & 1;
        corners.push_back(s);
    }
    return corners;
}

// Uniform values, with the notable ones and the vertical line AB mixed in often enough that
// each is met hundreds of times.
std::vector<Setting> Sample(int count) {
    SweepRandom random(20240608);
    std::vector<Setting> sample;
    for (int n = 0; n < count; ++n) {
        Setting s{};
        for (size_t i = 0; i < kBars.size(); ++i) {
            const Bar& bar = kBars[i];
            s.bars[i] = random.OneIn(4)
                            ? bar.notable[random.Between(0, int(bar.notable.size()) - 1)]
                            : random.Between(bar.range.min, bar.range.max);
        }
        if (random.OneIn(20) && s.bars[kDeyterosimio] <= 100) {
            s.bars[kProtosimio] = 2 * s.bars[kDeyterosimio];
            s.bars[kAllagigonias] = 60;
        }
        s.check1 = random.Between(0, 1);
        s.check2 = random.Between(0, 1);
        sample.push_back(s);
    }
    return sample;
}

// The check boxes through their own handlers; the scroll bars are set quietly and the full
// redraw then runs once, from protosimio's Change handler, with B and the initial angle stored
// as the handlers of their scroll bars store them.
void Apply(const Setting& s) {
    Anaklasis& mirror = anaklasis();
    mirror.Check1->SetValue(s.check1);
    mirror.Check2->SetValue(s.check2);
    const auto setQuietly = [](forms::ScrollBar* bar, int value) {
        const QSignalBlocker quiet(WidgetOf(bar));
        bar->SetValue(value);
    };
    for (size_t i = 0; i < kBars.size(); ++i)
        setQuietly(mirror.*kBars[i].control, s.bars[i]);
    const int a = s.bars[kProtosimio];
    setQuietly(mirror.protosimio, a == 1 ? 2 : a - 1); // so that setting it below is a change
    mirror.PlaceAandBFromScrollBars();
    mirror.protosimio->SetValue(s.bars[kProtosimio]);
}

// Signed angle from the direction (ux, uy) to the direction (vx, vy).
double AngleFrom(double ux, double uy, double vx, double vy) {
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// The radius at a reflection point bisects the angle APB: seen along PO, A and B lie at equal
// angles on opposite sides. Solved to the last bits, so rounding is all that may remain.
constexpr double kBisectionTolerance = 1e-9; // radians

std::string CheckReflectionPoints(const geometry::Scene& s) {
    if (s.pointCount < 0 || s.pointCount > geometry::kMaxReflectionPoints)
        return "pointCount " + std::to_string(s.pointCount) + " outside the lists";
    const double r = s.radius;
    const double firstCutEnd = s.initialAngle * pi / 180;
    double previous = -std::numeric_limits<double>::infinity();
    for (int k = 1; k <= s.pointCount; ++k) {
        const std::string point = "point " + std::to_string(k) + " at " +
                                  std::to_string(s.point[k].angle * 180 / pi) + " degrees: ";
        const double phi = s.point[k].angle;
        const double px = s.point[k].x, py = s.point[k].y;
        if (!(phi > previous))
            return point + "not after the point before it";
        previous = phi;
        const bool onFirstCut = phi > 0 && phi < firstCutEnd;
        const bool onSecondCut = phi > -pi && phi < firstCutEnd - pi;
        if (!onFirstCut && !onSecondCut)
            return point + "off both mirror arcs";
        if (std::abs(px - r * std::cos(phi)) > 1e-12 || std::abs(py - r * std::sin(phi)) > 1e-12)
            return point + "its coordinates and its angle disagree";
        const double towardsA = AngleFrom(-px, -py, s.ax - px, s.ay - py);
        const double towardsB = AngleFrom(-px, -py, s.bx - px, s.by - py);
        if (!(std::abs(towardsA + towardsB) <= kBisectionTolerance))
            return point + "the radius does not bisect APB: A at " + std::to_string(towardsA) +
                   ", B at " + std::to_string(towardsB) + " radians from PO";
        // The stored angle is taken between the lines, so never more than a right angle.
        const double reflection = std::min(std::abs(towardsA), pi - std::abs(towardsA));
        if (!(std::abs(s.point[k].doubleReflection - 2 * reflection) <= 1e-9))
            return point + "stored double reflection " +
                   std::to_string(s.point[k].doubleReflection) + " instead of " +
                   std::to_string(2 * reflection);
    }
    return {};
}

// Every point found is labelled and listed once, and nothing left over from an earlier search.
std::string CheckMirrorLabels(const DrawRecording& picture, const geometry::Scene& s) {
    int labels = 0, listed = 0;
    for (const DrawOp& op : OfKind(picture, DrawOp::Kind::Print)) {
        if (op.text.Contains("Following angle"))
            ++listed;
        const std::string& text = op.text.Utf8();
        if (text.size() < 2 || text[0] != 'P' || std::atoi(text.c_str() + 1) == 0)
            continue;
        ++labels;
        const int k = std::atoi(text.c_str() + 1);
        if (k != labels || k > s.pointCount || op.x1 != s.point[k].x)
            return "label " + op.text.Utf8() + " does not belong to a point found";
    }
    if (labels != s.pointCount || listed != s.pointCount)
        return std::to_string(labels) + " labels and " + std::to_string(listed) +
               " list lines for " + std::to_string(s.pointCount) + " points";
    return {};
}

void Sweep(const std::vector<Setting>& settings) {
    OpenMirror(70, 50, 135);
    std::vector<forms::Canvas*> beside{&parastasi(), &etiketa(), &tomes()};
    SweepFaults faults;
    for (const Setting& setting : settings) {
        Recording mirrorOps({&anaklasis()});
        Recording besideOps(beside);
        Apply(setting);
        const geometry::Scene& scene = geometry::TheScene();
        for (const std::string& fault :
             {FirstNonFiniteCoordinate(mirrorOps.ops), FirstNonFiniteCoordinate(besideOps.ops),
              CheckReflectionPoints(scene), CheckMirrorLabels(AfterLastCls(mirrorOps.ops), scene)})
            if (!fault.empty())
                faults.Add(Describe(setting), fault);
    }
    EXPECT_EQ(faults.Count(), 0);
}

TEST(ConcaveMirrorSweep, EveryCornerOfTheControls) { Sweep(Corners()); }

TEST(ConcaveMirrorSweep, FixedSampleOfTwentyThousandSettings) { Sweep(Sample(20000)); }

} // namespace
