#pragma once

class Etiketa;
class Parastasi;

// Beside the mirror: the 2*REFLECTION angle at one reflection point and the following angle at
// O on `diagram`, and the legend of the concave-mirror problem on `legend`, both in the scales
// their callers have set. Reads the scene, which must already hold A and B.
void DrawAngleDiagramAndLegend(Parastasi& diagram, Etiketa& legend);
