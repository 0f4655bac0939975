#pragma once

namespace forms {

// Ends the program at once with exit code 0: no handler of any screen runs afterwards and
// nothing is saved.
[[noreturn]] void End();

} // namespace forms
