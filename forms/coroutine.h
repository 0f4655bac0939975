#pragma once

// The browser edition's compiler ships the coroutine library under its earlier, experimental
// name; the language is the same. Animations name it through coro::.
#if __has_include(<coroutine>)
#include <coroutine>
namespace forms::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
} // namespace forms::coro
#else
#include <experimental/coroutine>
namespace forms::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
} // namespace forms::coro
#endif
