#pragma once

#include <thread>

namespace forms {

// The screens were designed with fonts that Linux lacks; the Liberation faces have the same
// metrics, so every designed layout keeps its sizes. Call once after the application exists.
void InstallFontSubstitutes();

// Reading the system's font configuration and listing its fonts takes some milliseconds, which
// the first texts drawn would wait for: another core lists them meanwhile. The toolkit guards
// its font list with a lock of its own, so a text drawn sooner waits for the listing to end.
// Made after the font substitutes, and gone before the application.
class FontListing {
  public:
    FontListing();

  private:
    std::jthread thread_;
};

} // namespace forms
