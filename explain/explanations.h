#pragma once

// Fill and show the explanation screen of each problem over most of the display; the screen
// that asked for it stays usable beside it.
void ShowConcaveMirrorExplanations();
void ShowCompositeMirrorExplanations();
