#include "forms/input_blocker.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace forms {

namespace {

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

} // namespace

InputBlocker::InputBlocker() { QCoreApplication::instance()->installEventFilter(this); }

InputBlocker::~InputBlocker() {
    QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(this);
    // Queued, so that the handler that ran the animation finishes before the window goes.
    for (const QPointer<QWidget>& window : closeRequested_)
        if (window)
            QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}

bool InputBlocker::eventFilter(QObject* receiver, QEvent* event) {
    if (BelongsToModalDialog(receiver))
        return false;
    if (event->type() == QEvent::Close && event->spontaneous()) {
        if (auto* window = qobject_cast<QWidget*>(receiver)) {
            // Ignored, not merely filtered: an accepted close event would still destroy it.
            event->ignore();
            if (std::find(closeRequested_.begin(), closeRequested_.end(), window) ==
                closeRequested_.end())
                closeRequested_.emplace_back(window);
            return true;
        }
    }
    return IsUserInput(event->type());
}

} // namespace forms
