#pragma once

// Without any display the toolkit would abort with a core dump; the program says instead, in
// one sentence, how to start it, and exits with a non-zero code.
// A scale factor of the toolkit that is no positive number is refused the same way.
void RefuseToStartWithoutDisplay();
