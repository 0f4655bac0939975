#include "geometry/reflection_search.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "geometry/angles.h"

namespace geometry {

// How the search works, and why not with the ratio form of the angle-bisector theorem.
//
// That test, zero where |AQ| : |QB| = |PA| : |PB| with Q the point where OP meets line AB,
// vanishes along the whole of line AB and where OP is the external bisector, its size swings
// over many orders of magnitude, and it needs the slope of AB, which does not exist when AB is
// vertical. The search measures an angle instead: twice the angle from the radius line OP to
// the bisector of angle APB, that is arg((A - P)(B - P) / n^2) with n the unit vector along OP.
// It is zero exactly where OP bisects APB internally, it is smooth wherever P is neither A nor
// B, and being an angle of moderate size it can be bisected to the last bit.
// It would jump between pi and -pi where OP is the external bisector, but on the arcs OP always
// separates A from B, so every sign change there is a root.
//
// The scan covers only the two arcs, in steps of at most 0.05 degree. Two roots closer than a
// step would leave no sign change, so a step in which the slope changes sign is first split at
// the turn.
//
// The ends of the arcs are never reflection points (O, P and A or B are collinear there), but A
// or B may sit exactly on an end, where the angle has no value; the scan stays a hair inside.
//
// Roots with P on line AB remain where AB touches the circle, and next to the x axis when the
// initial angle is 180 degrees: O then lies on AB up to the rounding of sin(pi), and the root on
// the axis can be triple, so that this rounding moves it off the axis by up to 1e-5 radian.
// Such a root is told by its distance from AB, measured against how far rounding can move it.
namespace {

using Complex = std::complex<double>;

constexpr double kScanStep = 0.05 * std::numbers::pi / 180;
constexpr double kArcEndMargin = 1e-9;       // radians
constexpr double kTestRoundingError = 1e-13; // radians, with a wide margin

double Dot(Complex u, Complex v) { return u.real() * v.real() + u.imag() * v.imag(); }

bool SignsDiffer(double u, double v) { return (u < 0) != (v < 0); }

// Narrows [lo, hi] around a sign change of f down to adjacent doubles.
template <typename Function> double Bisect(Function f, double lo, double fLo, double hi) {
    for (;;) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) {
            return mid;
        }
        (SignsDiffer(f(mid), fLo) ? hi : lo) = mid;
    }
}

struct Deviation {
    double angle; // twice the angle from OP to the bisector of APB, in -pi .. pi
    double slope; // its derivative by the polar angle of P
};

class ArcSearch {
  public:
    explicit ArcSearch(const Scene& scene)
        : a_(scene.ax, scene.ay), b_(scene.bx, scene.by), radius_(scene.radius) {}

    Deviation At(double phi) const {
        const Complex n = std::polar(1.0, phi);
        const Complex p = radius_ * n;
        const Complex toA = a_ - p;
        const Complex toB = b_ - p;
        // On the unit circle conj(n^2) = 1 / n^2; and d/dphi arg(X - P) = -P.(X - P) / |X - P|^2.
        return {std::arg(toA * toB * std::conj(n * n)),
                -Dot(p, toA) / std::norm(toA) - Dot(p, toB) / std::norm(toB) - 2};
    }

    // Whether line AB passes P closer than the root at phi can be trusted. Where the test is
    // flat, at a double or triple root, rounding moves the root along the circle by about the
    // test's rounding error divided by its slope.
    bool IsOnLineAB(double phi) const {
        const Complex p = radius_ * std::polar(1.0, phi);
        const Complex toA = a_ - p;
        const Complex toB = b_ - p;
        const double distance =
            std::abs(CrossProduct(toA.real(), toA.imag(), toB.real(), toB.imag())) /
            std::abs(b_ - a_);
        const double uncertainty = radius_ * kTestRoundingError * (1 + 1 / std::abs(At(phi).slope));
        return !(distance > uncertainty);
    }

    // Calls onRoot for every root inside the arc from `from` to `to`, in increasing order.
    template <typename OnRoot> void ScanArc(double from, double to, OnRoot onRoot) const {
        const double first = from + kArcEndMargin;
        const double last = to - kArcEndMargin;
        const int steps = static_cast<int>(std::ceil((last - first) / kScanStep));
        double lo = first;
        Deviation atLo = At(lo);
        for (int k = 1; k <= steps; ++k) {
            const double hi = first + (last - first) * k / steps;
            const Deviation atHi = At(hi);
            ScanStep(lo, atLo, hi, atHi, onRoot);
            lo = hi;
            atLo = atHi;
        }
    }

  private:
    template <typename OnRoot>
    void ScanStep(double lo, Deviation atLo, double hi, Deviation atHi, OnRoot onRoot) const {
        if (!SignsDiffer(atLo.slope, atHi.slope)) {
            FindRootFrom(lo, atLo.angle, hi, atHi.angle, onRoot);
            return;
        }
        const double turn =
            Bisect([this](double phi) { return At(phi).slope; }, lo, atLo.slope, hi);
        const double atTurn = At(turn).angle;
        FindRootFrom(lo, atLo.angle, turn, atTurn, onRoot);
        FindRootFrom(turn, atTurn, hi, atHi.angle, onRoot);
    }

    // A root at hi belongs to the next piece, so that none is reported twice.
    template <typename OnRoot>
    void FindRootFrom(double lo, double atLo, double hi, double atHi, OnRoot onRoot) const {
        if (atLo == 0) {
            onRoot(lo);
        } else if (atHi != 0 && SignsDiffer(atLo, atHi)) {
            onRoot(Bisect([this](double phi) { return At(phi).angle; }, lo, atLo, hi));
        }
    }

    Complex a_;
    Complex b_;
    double radius_;
};

} // namespace

void Scene::FindReflectionPoints() {
    by = 0;
    pointCount = 0;
    const ArcSearch search(*this);
    const auto store = [this, &search](double phi) {
        if (!search.IsOnLineAB(phi)) {
            AddReflectionPoint(phi);
        }
    };
    using std::numbers::pi;
    const double directionOfA = Radians(initialAngle);
    search.ScanArc(-pi, directionOfA - pi, store); // second-cut arc
    search.ScanArc(0, directionOfA, store);        // first-cut arc
}

} // namespace geometry
