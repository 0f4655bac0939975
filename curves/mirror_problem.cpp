#include "curves/mirror_problem.h"

#include "forms/form.h"
#include "geometry/scene.h"
#include "navigation/navigation.h"

#include "forms/text.h"
#include <cmath>

namespace curves {
namespace {
struct MirrorProblem {
    FORMS_TR_FUNCTIONS(MirrorProblem)
};
} // namespace

forms::Text MirrorCaption(int aPercent, int angleDegrees, int bPercent, int pointCount) {
    const forms::Text points = pointCount == 1
                                   ? MirrorProblem::tr("1 reflection point")
                                   : MirrorProblem::tr("%1 reflection points").Arg(pointCount);
    return MirrorProblem::tr("A = %1 % of R at %2°, B = %3 % of R: %4")
        .Arg(aPercent)
        .Arg(angleDegrees)
        .Arg(bPercent)
        .Arg(points);
}

// The scene keeps A as coordinates; its angle is read from them, since the composite screen
// writes an initial angle of its own into the scene.
forms::Text SceneCaption() {
    const geometry::Scene& scene = geometry::TheScene();
    const double radius = scene.radius == 0 ? 1 : scene.radius;
    const int angle = qRound(std::atan2(scene.ay, scene.ax) * 180 / (4 * std::atan(1.0)));
    return MirrorCaption(qRound(std::hypot(scene.ax, scene.ay) / radius * 100), (angle + 360) % 360,
                         qRound(scene.bx / radius * 100), scene.pointCount);
}

void ExplainWithMirrorExplanations(forms::Form& screen) {
    screen.SetExplanations([] { navigation::Go(navigation::Transition::MirrorExplanations); });
}

} // namespace curves
