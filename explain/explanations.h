#pragma once

// Fill and show the explanation screen of each problem, beside the screen that asked for it.
void ShowConcaveMirrorExplanations();
void ShowCompositeMirrorExplanations();
