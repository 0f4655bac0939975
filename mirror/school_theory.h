#pragma once

namespace forms {
class Canvas;
}
namespace geometry {
struct Scene;
}

// The direction (radians) of the pole of the optical axis set at axisAngle degrees: it lies
// opposite the direction that the scroll bar gives.
double PoleDirection(const geometry::Scene& s, double axisAngle);

// The paraxial construction of school science over the mirror picture, for the optical axis
// whose pole lies in the direction psi: the axis, the ray through the pole, the principal rays,
// the focal point and the image point. Answers whether the image is finite; the bunch and the
// zoom window, when they are on, come next, and then DrawImagePoint.
bool DrawSchoolTheory(forms::Canvas& mirror, geometry::Scene& s, double psi);

// The finite image point, marked once more over whatever the bunch drew on the mirror screen.
void DrawImagePoint(forms::Canvas& mirror, const geometry::Scene& s);

// The principal rays from the scene's A and the image point of the mirror equation for the axis
// whose pole lies in the direction psi (radians); stores the focal point and the image point in
// the scene. With A in the focal plane the image lies at infinity: it draws nothing, the stored
// points stay as they were, and it answers false.
bool DrawParaxialImage(forms::Canvas& mirror, geometry::Scene& s, double psi);
