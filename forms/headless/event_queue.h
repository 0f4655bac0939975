#pragma once

#include <chrono>
#include <functional>

// The headless back end's event loop: calls waiting for their time, run in the order they fall
// due, and among calls due at the same time in the order they were posted.
namespace forms::headless {

void PostAfter(std::chrono::milliseconds wait, std::function<void()> call);

} // namespace forms::headless
