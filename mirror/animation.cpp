#include "mirror/animation.h"

#include "curves/etiketa.h"
#include "curves/mirror_problem.h"
#include "curves/parastasi.h"
#include "forms/format.h"
#include "forms/frame_clock.h"
#include "geometry/scene.h"
#include "mirror/anaklasis.h"
#include "mirror/cut_sweeps.h"
#include "mirror/mirror_picture.h"
#include "mirror/mirror_solution.h"

#include <cmath>
#include <numbers>

using forms::Format;
using forms::RGB;
using geometry::Scene;
using std::numbers::pi;

namespace {

double TowardsA(const Scene& s) { return s.Radians(s.initialAngle); }

void DrawAxes(Anaklasis& screen, double reach) {
    screen.Line(-reach, 0, reach, 0);
    screen.Line(0, -reach, 0, reach);
}

void PlaceScreen(Anaklasis& screen, double r) {
    etiketa().Hide();
    parastasi().Hide();
    screen.Show();
    screen.Cls();
    screen.SetTop(0);
    screen.SetLeft(0);
    screen.SetWidth(MirrorScreenSide());
    screen.SetHeight(screen.Width());
    screen.Scale(-2 * r, 2 * r, 2 * r, -2 * r);
}

void ListPoints(Anaklasis& screen, const Scene& s) {
    const double r = s.radius;
    const forms::Text following = Format(180 * (pi - TowardsA(s)) / pi, "0.00");
    for (int i = 1; i <= s.pointCount; ++i) {
        const forms::Text cut = s.point[i].y > 0 ? Anaklasis::tr("First Cut & Following angle= ")
                                                 : Anaklasis::tr("Second Cut & Following angle= ");
        screen.PrintAt(-0.5 * r, -2 * r + i * r / 6,
                       cut + following + Anaklasis::tr("               2*REFLECTION=") +
                           Format(s.point[i].doubleReflection * 180 / pi, "0.00"));
    }
}

void DrawCutArcs(Anaklasis& screen, const Scene& s) {
    const forms::PenInUse wide = screen.UsePen({.width = 2});
    screen.Circle(0, 0, s.radius, RGB(0, 0, 255), 0, TowardsA(s));
    screen.Circle(0, 0, s.radius, RGB(155, 155, 0), pi, 2 * pi - (pi - TowardsA(s)));
}

// Every point is labelled with its own number, also when two of them lie in the lower half.
void LabelPoints(Anaklasis& screen, const Scene& s) {
    for (int i = 1; i <= s.pointCount; ++i) {
        const double y = s.point[i].y > 0 ? s.point[i].y + 0.9 : s.point[i].y - 0.5;
        screen.PrintAt(s.point[i].x, y, "P" + Format(i, "0"));
    }
}

void DrawFinalPicture(Anaklasis& screen, const Scene& s) {
    const double r = s.radius;
    DrawRaysToPoints(screen, s);
    screen.Circle(0, 0, r);
    DrawAxes(screen, 3 * r);
    DrawThickRadii(screen, s);
    ListPoints(screen, s);
    screen.PrintAt(s.ax - 0.2, s.ay - 0.2, "A");
    screen.PrintAt(s.bx - 0.2, -0.2, "B");
    DrawCutArcs(screen, s);
    LabelPoints(screen, s);
}

} // namespace

// Nothing the user clicks or types while the sweeps run may act, not even once they are over,
// except the keys that pause and stop the animation. The sweeps draw on the mirror screen alone:
// the zoom window, which may stay beside it, just closes when the user closes it meanwhile.
forms::Animation AnimateSolution() {
    Scene& s = geometry::TheScene();
    Anaklasis& screen = anaklasis();
    PlaceScreen(screen, s.radius);
    forms::FrameClock clock(screen);
    DrawAxes(screen, 2 * s.radius);
    DrawMirrorBase(screen, s);
    co_await AnimateFirstCut(screen, s, clock);
    co_await AnimateSecondCut(screen, s, clock);
    DrawFinalPicture(screen, s);
    clock.TellAtEnd(curves::PointsFound(s.pointCount));
}
