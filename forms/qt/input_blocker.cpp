#include "forms/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace forms {

namespace {

int filtersAlive = 0;

bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

// Input reaches a widget through its top-level QWindow first, so both have to be recognised.
bool BelongsToModalDialog(QObject* receiver) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr)
        return false;
    if (auto* widget = qobject_cast<QWidget*>(receiver))
        return widget->window() == modal;
    if (auto* window = qobject_cast<QWindow*>(receiver))
        return window == modal->windowHandle();
    return false;
}

void Post(std::function<void()> call) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

} // namespace

// A child of the application, so that one still waiting for its end when the program ends goes
// with it.
class InputBlocker::Filter : public QObject {
  public:
    Filter() : QObject(QCoreApplication::instance()) {
        ++filtersAlive;
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~Filter() override { --filtersAlive; }
    Filter(const Filter&) = delete;
    Filter& operator=(const Filter&) = delete;

  protected:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        return IsUserInput(event->type()) && !BelongsToModalDialog(receiver);
    }
};

InputBlocker::InputBlocker() : filter_(new Filter) {}

// The window system's input waits in the program's queues until the event loop takes it in,
// once a pass, in an order of its own among the posted calls and timers. A call posted now comes
// back in the next pass, maybe before that pass takes the input in; one posted from there comes
// back only after that whole pass, which has delivered, into the filter, whatever was waiting at
// the end. Turning the event loop here instead would run handlers inside whatever ended the
// animation, a close or a key, with the screens in the middle of a change.
InputBlocker::~InputBlocker() {
    Filter* filter = filter_;
    Post([filter] { Post([filter] { delete filter; }); });
}

bool InputBlocked() { return filtersAlive > 0; }

} // namespace forms
