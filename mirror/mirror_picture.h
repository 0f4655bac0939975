#pragma once

namespace forms {
class Canvas;
}
namespace geometry {
struct Scene;
}

// The rings round A and B, as a part of the mirror's radius.
inline constexpr double kRingRadius = 1.0 / 20;

// The picture that the mirror screen's solution and every frame of its animation start from:
// the mirror as a chain of one-degree chords, the thick radii towards A and towards B, and small
// circles around A and B.
void DrawMirrorBase(forms::Canvas& canvas, const geometry::Scene& scene);

// The radii from O towards A and towards B, three pixels wide.
void DrawThickRadii(forms::Canvas& canvas, const geometry::Scene& scene);

// The lines from A, from O and from B to every reflection point the scene holds.
void DrawRaysToPoints(forms::Canvas& canvas, const geometry::Scene& scene);
