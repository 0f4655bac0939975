#pragma once

// Without any display the toolkit would abort with a core dump; the program says instead, in
// one sentence, how to start it, and exits with a non-zero code.
void RefuseToStartWithoutDisplay();
