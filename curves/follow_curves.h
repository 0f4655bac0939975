#pragma once

// "FOLLOW THE CURVES": a red and a green marker run along the two angle curves sample by sample
// while the drawing window shows the mirror point of each sample with its radius and its lines
// to A and to B. Wherever the curves cross, the angle at which the ray from A is reflected
// through B is reported in a message; at the end the markers and the drawing window are hidden.
void FollowTheCurves();
