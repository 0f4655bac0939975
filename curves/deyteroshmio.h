#pragma once

// Opens the curves screen: the angles at each point of the mirror towards A and towards B.
void ShowAngleCurves();
