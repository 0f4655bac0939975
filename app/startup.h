#pragma once

// Without any display the toolkit would abort with a core dump; the program says instead, in
// one sentence, how to start it, and exits with a non-zero code.
// A scale factor of the toolkit that is no positive number is refused the same way.
void RefuseToStartWithoutDisplay();

// The toolkit leaves parts of its windows black at a scale factor below 1; such a factor is taken
// from it and drawn by the program's own twips and fonts. Called before the application exists;
// RefuseToStartWithoutDisplay does it too.
void DrawASmallScaleFactorItself();
