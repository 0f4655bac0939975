#include "app/screen_transitions.h"
#include "forms/web/page_forms.h"
#include "introduction/eisagogiki.h"

#include <emscripten.h>

// The page loads the program and hands it the stage; main shows the first screen and returns,
// leaving the page's events to run the program from then on.
extern "C" EMSCRIPTEN_KEEPALIVE void verantes_start() {
    forms::web::InstallPageForms();
    InstallScreenTransitions();
    eisagogiki().Show();
}

int main() { return 0; }
