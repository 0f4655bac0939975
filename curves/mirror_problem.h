#pragma once

#include "forms/text.h"
#include "geometry/plane_point.h"

#include <vector>

namespace forms {
class Form;
}
namespace geometry {
struct ReflectionPoint;
struct Scene;
} // namespace geometry

// What the screens of the concave-mirror problem share beyond the scene: the caption their
// pictures carry and the explanations behind F1.
namespace curves {

// For example "2 reflection points".
forms::Text PointsFound(int pointCount);
// What a picture of the problem shows, in words: its caption when it is saved or copied, and
// what a screen reader says of it. For example "A at 70 % of the radius, 135°; B at 50 %;
// 2 reflection points: P1 at 127.3°, P2 at -103.4°", with the points the scene has found.
forms::Text MirrorCaption(int aPercent, int angleDegrees, int bPercent,
                          const geometry::Scene& scene);
// The same, read back from the shared scene, for screens without the mirror's scroll bars.
forms::Text SceneCaption();

// What a screen reader hears of one point as an animation finds it, for example "reflection
// point at 127.3°"; the number comes only with the final list, which may order the points anew.
forms::Text PointFoundAt(const geometry::ReflectionPoint& point);
// The school theory's image point, as the scene last constructed it, for example "image point at
// 48 % of the radius, -137°", a virtual one as such, or "image at infinity".
forms::Text ImagePointSaid(const geometry::Scene& scene);
// Where the small-angle bunch's reflected lines cross each other, which the zoom window shows: how
// far from the image point (the focus, with the image at infinity) the farthest crossing lies,
// for example "the bunch's rays cross within 0.4 % of the radius of the image point".
forms::Text BunchCrossingsSaid(const geometry::Scene& scene,
                               const std::vector<geometry::PlanePoint>& crossings);

// F1 on the screen then opens the explanations of the concave mirror.
void ExplainWithMirrorExplanations(forms::Form& screen);

} // namespace curves
