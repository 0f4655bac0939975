#pragma once

#include <memory>

namespace forms {

// Each screen is created at its first use and its Load runs inside that use, before the using
// statement goes on. A screen the user closed with its close box is created afresh next time.
template <class Screen> class LazyScreen {
  public:
    Screen& operator()() {
        if (!Exists()) {
            screen_ = new Screen;
            lifetime_ = screen_->Lifetime();
            screen_->Load();
        }
        return *screen_;
    }

    bool Exists() const { return !lifetime_.expired(); }

  private:
    Screen* screen_ = nullptr;
    std::weak_ptr<const void> lifetime_;
};

} // namespace forms
