#pragma once

namespace forms::web {

// Makes the page's forms follow the program-wide settings: every picture is drawn again when the
// look changes.
void InstallPageForms();

} // namespace forms::web
