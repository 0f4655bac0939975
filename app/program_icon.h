#pragma once

// Task bars, docks and window switchers show the program's icon, in the four sizes built into
// the program. The windows get it once the first of them has painted its first frame: decoding
// the sizes and handing them to the window system would delay that frame by some milliseconds,
// and a window manager shows an icon that comes to a window already shown as soon as it comes.
// A window that stays covered, and so paints nothing, gets it half a second after the start.
void GiveWindowsTheProgramIconAfterTheFirstFrame();
