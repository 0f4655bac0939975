#include "curves/mirror_problem.h"

#include "forms/form.h"
#include "forms/format.h"
#include "forms/text.h"
#include "geometry/scene.h"
#include "navigation/navigation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace curves {

using forms::Text;
namespace {
struct MirrorProblem {
    FORMS_TR_FUNCTIONS(MirrorProblem)
};

double DegreesOf(double x, double y) { return std::atan2(y, x) * 180 / std::numbers::pi; }
} // namespace

Text PointsFound(int pointCount) {
    return pointCount == 1 ? MirrorProblem::tr("1 reflection point")
                           : MirrorProblem::tr("%1 reflection points").Arg(pointCount);
}

Text MirrorCaption(int aPercent, int angleDegrees, int bPercent, const geometry::Scene& scene) {
    Text points = PointsFound(scene.pointCount);
    for (int i = 1; i <= scene.pointCount; ++i) {
        const geometry::ReflectionPoint& p = scene.point[i];
        points +=
            Text(i == 1 ? ": " : ", ") +
            MirrorProblem::tr("P%1 at %2°").Arg(i).Arg(forms::Format(DegreesOf(p.x, p.y), "0.0"));
    }
    return MirrorProblem::tr("A at %1 % of the radius, %2°; B at %3 %; %4")
        .Arg(aPercent)
        .Arg(angleDegrees)
        .Arg(bPercent)
        .Arg(points);
}

// The scene keeps A as coordinates; its angle is read from them, since the composite screen
// writes an initial angle of its own into the scene. The points are found for this A and B:
// the scene holds those of the mirror screen's last drawing, and none before its first.
Text SceneCaption() {
    geometry::Scene scene = geometry::TheScene();
    const auto rounded = [](double value) { return static_cast<int>(std::lround(value)); };
    const int angle =
        (rounded(std::atan2(scene.ay, scene.ax) * 180 / std::numbers::pi) + 360) % 360;
    if (scene.radius != 0) {
        scene.initialAngle = angle;
        scene.FindReflectionPoints();
    }
    const double radius = scene.radius == 0 ? 1 : scene.radius;
    return MirrorCaption(rounded(std::hypot(scene.ax, scene.ay) / radius * 100), angle,
                         rounded(scene.bx / radius * 100), scene);
}

Text PointFoundAt(const geometry::ReflectionPoint& point) {
    return MirrorProblem::tr("reflection point at %1°")
        .Arg(forms::Format(DegreesOf(point.x, point.y), "0.0"));
}

Text ImagePointSaid(const geometry::Scene& scene) {
    if (scene.imageAtInfinity)
        return MirrorProblem::tr("image at infinity");
    const Text place =
        forms::Format(std::hypot(scene.imageX, scene.imageY) / scene.radius * 100, "0");
    const Text degrees = forms::Format(DegreesOf(scene.imageX, scene.imageY), "0");
    return (scene.imageIsVirtual
                ? MirrorProblem::tr("virtual image point at %1 % of the radius, %2°")
                : MirrorProblem::tr("image point at %1 % of the radius, %2°"))
        .Arg(place)
        .Arg(degrees);
}

Text BunchCrossingsSaid(const geometry::Scene& scene,
                        const std::vector<geometry::PlanePoint>& crossings) {
    if (crossings.empty())
        return MirrorProblem::tr("the bunch's rays do not cross");
    const geometry::PlanePoint around = scene.imageAtInfinity
                                            ? geometry::PlanePoint{scene.focusX, scene.focusY}
                                            : geometry::PlanePoint{scene.imageX, scene.imageY};
    double farthest = 0;
    for (const geometry::PlanePoint& crossing : crossings)
        farthest = std::max(farthest, std::hypot(crossing.x - around.x, crossing.y - around.y));
    const Text within = forms::Format(farthest / scene.radius * 100, "0.0");
    return (scene.imageAtInfinity
                ? MirrorProblem::tr("the bunch's rays cross within %1 % of the radius of the focus")
                : MirrorProblem::tr(
                      "the bunch's rays cross within %1 % of the radius of the image point"))
        .Arg(within);
}

void ExplainWithMirrorExplanations(forms::Form& screen) {
    screen.SetExplanations([] { navigation::Go(navigation::Transition::MirrorExplanations); });
}

} // namespace curves
