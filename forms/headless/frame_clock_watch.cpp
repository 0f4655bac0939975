#include "forms/frame_clock.h"
#include "forms/headless/event_queue.h"

#include <memory>

namespace forms {
namespace {

// No keys and no closes come without a user; the clock only wakes after its waits.
class HeadlessWatch : public FrameClock::Watch {
  public:
    explicit HeadlessWatch(FrameClock& clock) : Watch(clock) {}

    // A wake-up that falls due after the clock has gone finds nothing to wake.
    void WakeAfter(std::chrono::milliseconds wait, std::function<void()> wake) override {
        headless::PostAfter(wait, [alive = std::weak_ptr<char>(alive_), wake = std::move(wake)] {
            if (!alive.expired())
                wake();
        });
    }

  private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace

std::unique_ptr<FrameClock::Watch> FrameClock::MakeWatch(FrameClock& clock) {
    return std::make_unique<HeadlessWatch>(clock);
}

} // namespace forms
