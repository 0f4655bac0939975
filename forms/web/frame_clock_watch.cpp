#include "forms/web/frame_clock_watch.h"

#include "forms/frame_clock.h"
#include "forms/web/page.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace forms {
namespace {

class PageWatch;

std::vector<PageWatch*>& Watches() {
    static std::vector<PageWatch*> watches;
    return watches;
}

// The page's keys and closes reach the clocks of the animations running; the clock waits on the
// page's timers.
class PageWatch : public FrameClock::Watch {
  public:
    explicit PageWatch(FrameClock& clock) : Watch(clock) { Watches().push_back(this); }
    ~PageWatch() override { std::erase(Watches(), this); }

    // A wake-up that falls due after the clock has gone finds nothing to wake.
    void WakeAfter(std::chrono::milliseconds wait, std::function<void()> wake) override {
        web::After(static_cast<double>(wait.count()),
                   [alive = std::weak_ptr<char>(alive_), wake = std::move(wake)] {
                       if (!alive.expired())
                           wake();
                   });
    }

    void Key(int key) { key == 27 ? EscapePressed() : SpacePressed(); }
    void Close(const Form& window) { Closing(window); }

  private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace

std::unique_ptr<FrameClock::Watch> FrameClock::MakeWatch(FrameClock& clock) {
    return std::make_unique<PageWatch>(clock);
}

namespace web {

// A clock may stop at the key and take its watch along: the list is copied first.
bool AnimationTakesKey(int key) {
    if ((key != 27 && key != 32) || Watches().empty())
        return false;
    const std::vector<PageWatch*> watches = Watches();
    for (PageWatch* watch : watches)
        if (std::find(Watches().begin(), Watches().end(), watch) != Watches().end())
            watch->Key(key);
    return true;
}

void AnimationWindowClosing(const Form& window) {
    const std::vector<PageWatch*> watches = Watches();
    for (PageWatch* watch : watches)
        if (std::find(Watches().begin(), Watches().end(), watch) != Watches().end())
            watch->Close(window);
}

} // namespace web
} // namespace forms
