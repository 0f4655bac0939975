#pragma once

// Without any display the toolkit would abort with a core dump; the program says instead, in
// one sentence, how to start it, and exits with a non-zero code.
// A scale factor of the toolkit that is no positive number is refused the same way.
void RefuseToStartWithoutDisplay();

// A Wayland compositor places every window itself, so the screens would not come up at their
// designed places beside each other. Where an X server can be reached (in a Wayland session
// that is XWayland) the program draws through it; a platform the user chose still wins.
void PreferTheXWindowSystem();

// On Wayland without X the program still runs, but says once on stderr that its windows cannot
// be placed as designed and how to start it through X. Needs the application and its language.
void WarnWhereScreensCannotBePlaced();

// The toolkit leaves parts of its windows black at a scale factor below 1; such a factor is taken
// from it and drawn by the program's own twips and fonts. Called before the application exists;
// RefuseToStartWithoutDisplay does it too.
void DrawASmallScaleFactorItself();
