#pragma once

#include "forms/animation.h"

class Parastasi;
namespace forms {
class Form;
class ShapeControl;
} // namespace forms
namespace geometry {
struct Scene;
}

// What a trace runs on: the curves screen and the markers it moves along the red and the green
// curve, the drawing window, and the scene whose stored samples it follows.
struct CurveTrace {
    forms::Form& curves;
    forms::ShapeControl& redMarker;
    forms::ShapeControl& greenMarker;
    Parastasi& diagram;
    geometry::Scene& scene;
};

// "FOLLOW THE CURVES": a red and a green marker run along the two angle curves sample by sample
// while the drawing window shows the mirror point of each sample with its radius and its lines
// to A and to B. Wherever the curves cross, the angle at which the ray from A is reflected
// through B is reported in a message; at the end the markers and the drawing window are hidden.
// The trace goes on after the call returns, so it takes what it runs on by value.
forms::Animation FollowTheCurves(CurveTrace trace);
