#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <vector>

namespace forms {

// While it lives, the user's mouse, key and wheel input is thrown away, except what goes to a
// modal dialog opened meanwhile. An animation that paints by running the event loop uses it so
// that nothing clicked during the animation acts, then or afterwards.
//
// A window closed through the window manager meanwhile (close box, Alt+F4) would be destroyed
// under the running animation, so its closing is held back and carried out once the program is
// back in its event loop after the blocker ends, when no handler uses the window any more.
class InputBlocker : public QObject {
  public:
    InputBlocker();
    // Input that reached the program before the end is thrown away too.
    ~InputBlocker() override;
    InputBlocker(const InputBlocker&) = delete;
    InputBlocker& operator=(const InputBlocker&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

  private:
    std::vector<QPointer<QWidget>> closeRequested_;
};

} // namespace forms
