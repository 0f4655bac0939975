#include "forms/form_drawings.h"
#include "forms/panel/form_window.h"

#include <emscripten.h>

#include <memory>
#include <string>

// What the screens draw in a session, for the browser tests that compare it with the desktop
// edition's drawing of the same session.
namespace {

std::unique_ptr<forms::FormDrawings> drawings;
std::string written;

} // namespace

extern "C" {

// Records every form there is from now on.
EMSCRIPTEN_KEEPALIVE void verantes_record_drawings() {
    drawings = std::make_unique<forms::FormDrawings>(forms::AllForms());
}

// The drawing since the recording began, as JSON; the recording ends.
EMSCRIPTEN_KEEPALIVE const char* verantes_recorded_drawings() {
    written = drawings ? drawings->Json() : "[]\n";
    drawings.reset();
    return written.c_str();
}
}
