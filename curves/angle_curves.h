#pragma once

#include "forms/pixels.h"

namespace forms {
class Canvas;
}
namespace geometry {
struct Scene;
}

// Samples the angles at each point of the mirror towards A and towards B, for the A and B that
// the scene holds, in its units, and keeps the samples on the scene for the curve tracing.
void SampleAngleCurves(geometry::Scene& scene);

// The two angle curves from the samples the scene holds, on their axes, in the curves screen's
// user scale. An axis label that would fall in keepClear (client pixels) is left out.
void DrawAngleCurves(forms::Canvas& curves, const geometry::Scene& scene,
                     const forms::PixelBox& keepClear);

// The meaning of the curves' colours and what their crossings tell.
void DrawAngleCurvesLegend(forms::Canvas& legend);
