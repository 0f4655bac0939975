#pragma once

namespace forms {

// What every form of the program has beyond its own controls: the picture menu with its keys,
// its picture described to screen readers, and, when the look changes, the focus ring shown or
// hidden and every picture drawn again.
// Installed once, before the first form is made.
void InstallDesktopForms();

} // namespace forms
