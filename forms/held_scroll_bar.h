#pragma once

namespace forms {

// Lets go of the scroll bar the mouse holds down, if any, as if its button had been released:
// a modal box takes the real release, and a bar still held would go on stepping behind it.
void ReleaseHeldScrollBar();

} // namespace forms
