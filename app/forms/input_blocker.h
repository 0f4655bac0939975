#pragma once

#include <QObject>

namespace forms {

// While it lives, the user's mouse, key and wheel input is thrown away, except what goes to a
// modal dialog opened meanwhile. An animation that paints by running the event loop uses it so
// that nothing clicked during the animation acts, then or afterwards.
class InputBlocker : public QObject {
  public:
    InputBlocker();
    // Input that reached the program before the end is thrown away too.
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;
};

} // namespace forms
