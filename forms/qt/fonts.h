#pragma once

namespace forms {

// The screens were designed with fonts that Linux lacks; the Liberation faces have the same
// metrics, so every designed layout keeps its sizes. Call once after the application exists.
void InstallFontSubstitutes();

} // namespace forms
