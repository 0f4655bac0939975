#include "forms/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace forms {

void End() {
    std::fflush(nullptr);
    // _Exit, not exit: no destructor or pending event may touch a screen after the end.
    std::_Exit(0);
}

} // namespace forms
