#pragma once

namespace forms::qt {

// Screen readers see every form's window as a frame with its title, and hear its picture as the
// words the picture is saved with, read from the form when they ask, and its announcements.
void InstallFormAccessibility();

} // namespace forms::qt
