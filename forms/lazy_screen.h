#pragma once

#include <QPointer>

namespace forms {

// Each screen is created at its first use and its Load runs inside that use, before the using
// statement goes on. A screen the user closed with its close box is created afresh next time.
template <class Screen> class LazyScreen {
  public:
    Screen& operator()() {
        if (!screen_) {
            screen_ = new Screen;
            screen_->Load();
        }
        return *screen_;
    }

    bool Exists() const { return !screen_.isNull(); }

  private:
    QPointer<Screen> screen_;
};

} // namespace forms
