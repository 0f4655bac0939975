#pragma once

class Anaklasis;
namespace geometry {
struct Scene;
}

// Sweeps both mirror arcs on the concave-mirror screen while the user watches and records the
// reflection points it meets, then draws them with their rays, list and labels.
void AnimateSolution();

// The picture every frame of the animation starts from: the mirror, the thick radii towards A
// and towards B, and small circles around A and B.
void DrawAnimationBase(Anaklasis& screen, const geometry::Scene& scene);

// The lines from A, from O and from B to every point recorded so far.
void DrawRecordedRays(Anaklasis& screen, const geometry::Scene& scene);
