#pragma once

// Builds and draws the composite mirror from the controls of its screen.
void BuildCompositeMirror();
