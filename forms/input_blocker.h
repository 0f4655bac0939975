#pragma once

namespace forms {

// While it lives, the user's mouse, key and wheel input is thrown away, except what goes to a
// modal dialog opened meanwhile. An animation that paints by running the event loop uses it so
// that nothing clicked during the animation acts, then or afterwards.
class InputBlocker {
  public:
    InputBlocker();
    // Input that reached the program before the end is thrown away too, as the event loop
    // delivers it afterwards.
    ~InputBlocker();
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

  private:
    class Filter;
    Filter* filter_;
};

// Whether input is still thrown away, by a blocker or after its end. For tests: input given
// before this is over does not act.
bool InputBlocked();

} // namespace forms
