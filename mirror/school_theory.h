#pragma once

// The paraxial construction of school science over the mirror picture, for an optical axis at
// axisAngle degrees: principal rays, focal point and image point.
void DrawSchoolTheory(double axisAngle);
