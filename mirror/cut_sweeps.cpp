#include "mirror/cut_sweeps.h"

#include "curves/mirror_problem.h"
#include "forms/canvas.h"
#include "forms/format.h"
#include "forms/frame_clock.h"
#include "geometry/cut_sweep.h"
#include "geometry/scene.h"
#include "mirror/mirror_picture.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

using forms::RGB;
using geometry::Scene;
using geometry::SweptArc;

using geometry::PlanePoint;

namespace {

enum class Cut { First, Second };

constexpr int kRefinementProbes = 181;

// The sweep shows E as the reflected line meets the axis, but which steps hold a reflection
// point comes from the exact search: where the reflected line turns parallel to the axis E
// jumps through infinity and changes sign without passing B, and two points within one step,
// or one next to an end of the arc, leave no change of sign at all.
//
// A frame is wiped only when something is drawn after it. Once the user has stopped the
// animation, the frames are skipped but the wipes they owe and the closing-in on the points are
// not, so that the sweep leaves the picture and the points that running to its end leaves.
class Sweep {
  public:
    Sweep(Cut cut, Scene& scene, forms::Canvas& screen, forms::FrameClock& clock)
        : cut_(cut), s_(scene), screen_(screen), clock_(clock), step_(-std::numbers::pi / 180) {}

    forms::Animation Run(SweptArc arc) {
        const std::vector<double> points = geometry::ReflectionAnglesOn(s_, arc);
        auto next = points.begin();
        double e = 0;
        for (int k = 1;; ++k) {
            const double t = arc.from + (k - 1) * step_;
            if (t < arc.to)
                break;
            if (const std::optional<double> intercept = geometry::ReflectedInterceptAt(s_, t))
                e = *intercept;
            if (e >= -s_.radius)
                co_await ShowFrame(t, e);
            for (; next != points.end() && *next > t + step_; ++next)
                Refine(t, e, *next);
        }
        WipeOwedFrame();
    }

  private:
    PlanePoint At(double t) const { return {s_.radius * std::cos(t), s_.radius * std::sin(t)}; }

    forms::Animation ShowFrame(double t, double e) {
        if (!clock_.Stopped()) {
            WipeOwedFrame();
            const PlanePoint p = At(t);
            screen_.Line(0, 0, p.x, p.y);
            screen_.Line(s_.ax, s_.ay, p.x, p.y);
            screen_.Line(p.x, p.y, e, 0, RGB(255, 0, 0));
            screen_.PrintAt(p.x, p.y - 1, "P");
            screen_.PrintAt(e, -0.2, "E");
            co_await clock_.Frame();
        }
        wipeOwed_ = true;
    }

    void WipeOwedFrame() {
        if (!wipeOwed_)
            return;
        screen_.Cls();
        DrawMirrorBase(screen_, s_);
        DrawRaysToPoints(screen_, s_);
        wipeOwed_ = false;
    }

    // The look-ahead to the next step, then halving steps from t towards the point, each probe
    // drawn at once; these lines stay up through the next frame.
    void Refine(double t, double e, double point) {
        WipeOwedFrame();
        DrawReflectedLine(t + step_, RGB(0, 255, 255));
        const PlanePoint p = At(t);
        screen_.Line(p.x, p.y, e, 0, RGB(255, 0, 255));
        double h = step_ / 2;
        for (int probe = 0; probe < kRefinementProbes; ++probe, h /= 2) {
            const double probed = t + h;
            const std::optional<double> atProbe = geometry::ReflectedInterceptAt(s_, probed);
            if (cut_ == Cut::Second && atProbe)
                ShowProbe(probed, *atProbe, e);
            if (point >= probed)
                continue;
            t = probed;
            e = geometry::ReflectedInterceptAt(s_, t).value_or(e);
            if (cut_ == Cut::First && atProbe) {
                const PlanePoint moved = At(t);
                screen_.Line(moved.x, moved.y, *atProbe, 0, RGB(0, 0, 255));
            }
        }
        s_.AddReflectionPoint(point);
        clock_.Tell(curves::PointFoundAt(s_.point[s_.pointCount]));
    }

    void ShowProbe(double t, double e, double eBefore) {
        const PlanePoint p = At(t);
        screen_.Line(p.x, p.y, e, 0, RGB(0, 255, 0));
        screen_.PrintAt(s_.radius, s_.radius,
                        forms::Format((e - s_.bx) * (eBefore - s_.bx), "0.00"));
    }

    void DrawReflectedLine(double t, forms::Color color) {
        if (const std::optional<double> e = geometry::ReflectedInterceptAt(s_, t)) {
            const PlanePoint p = At(t);
            screen_.Line(p.x, p.y, *e, 0, color);
        }
    }

    Cut cut_;
    Scene& s_;
    forms::Canvas& screen_;
    forms::FrameClock& clock_;
    double step_;
    bool wipeOwed_ = false;
};

// The last point found moves to number 1, the others move up by one.
void MoveLastPointFirst(Scene& s) {
    if (s.pointCount < 2)
        return;
    const auto first = s.point.begin() + 1;
    std::rotate(first, first + s.pointCount - 1, first + s.pointCount);
}

} // namespace

forms::Animation AnimateFirstCut(forms::Canvas& screen, Scene& s, forms::FrameClock& clock) {
    s.by = 0;
    s.pointCount = 0;
    co_await Sweep(Cut::First, s, screen, clock).Run(geometry::FirstCutArc(s));
}

forms::Animation AnimateSecondCut(forms::Canvas& screen, Scene& s, forms::FrameClock& clock) {
    s.by = 0;
    co_await Sweep(Cut::Second, s, screen, clock).Run(geometry::SecondCutArc(s));
    MoveLastPointFirst(s);
    screen.AutoRedraw = true;
}
