#pragma once

#include "forms/segment_clip.h"

#include <vector>

// The projector look draws dotted lines as round dots, each as wide as the pen and a little more
// than twice that apart, so that they still read as dots from the back of a classroom.
namespace forms {

// The pattern in pen widths: a dot's length (round ends make it a disc) and the gap to the next.
constexpr double kProjectorDotLength = 0.01;
constexpr double kProjectorDotGap = 2.5;

// The centres of the dots of a line of the given width, in the pattern starting at its start as
// a painter's dashes do.
std::vector<Point2> ProjectorDotsAlong(const Segment& line, double width);

} // namespace forms
