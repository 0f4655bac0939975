#include "navigation/navigation.h"

#include <cstdio>
#include <cstdlib>

namespace navigation {
namespace {
Navigator installed = nullptr;
} // namespace

void Install(Navigator navigator) { installed = navigator; }

// A screen asking for a transition with no navigator installed is a fault of the program's
// assembly, not of the user: it stops at once rather than leaving a button that does nothing.
void Go(Transition transition) {
    if (!installed) {
        std::fprintf(stderr, "No navigator installed for the screens' transitions\n");
        std::abort();
    }
    installed(transition);
}

} // namespace navigation
