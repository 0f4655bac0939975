#include "forms/frame_clock.h"
#include "forms/qt/form_window.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTimer>

namespace forms {
namespace {

// Sees every event of the program before its receiver does.
class QtWatch : public FrameClock::Watch, public QObject {
  public:
    explicit QtWatch(FrameClock& clock) : Watch(clock) {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~QtWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    // Waiting on a timer rather than spinning leaves the processor to the rest of the system.
    void WakeAfter(std::chrono::milliseconds wait, std::function<void()> wake) override {
        QTimer::singleShot(wait, Qt::PreciseTimer, this, std::move(wake));
    }

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (event->type() != QEvent::Close)
            return keyFilter(event);
        if (const Form* window = qt::FormOf(receiver))
            Closing(*window); // may take this watch along: nothing of it is used afterwards
        return false;
    }

  private:
    // A message box that a frame opened takes its own keys: Space and Esc answer it.
    bool keyFilter(QEvent* event) {
        const bool shortcutOverride = event->type() == QEvent::ShortcutOverride;
        if (!shortcutOverride && event->type() != QEvent::KeyPress)
            return false;
        if (QApplication::activeModalWidget() != nullptr)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Space && key->key() != Qt::Key_Escape)
            return false;
        // Accepting the override makes the key arrive as a key press here, rather than as a
        // shortcut of the screen (Esc presses the mirror screen's "END").
        if (shortcutOverride) {
            event->accept();
            return true;
        }
        if (key->isAutoRepeat())
            return true;
        if (key->key() == Qt::Key_Escape)
            EscapePressed();
        else
            SpacePressed();
        return true;
    }
};

} // namespace

std::unique_ptr<FrameClock::Watch> FrameClock::MakeWatch(FrameClock& clock) {
    return std::make_unique<QtWatch>(clock);
}

} // namespace forms
