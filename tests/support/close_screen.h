#pragma once

#include "tests/support/widgets.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

// A screen closed with its close box is deleted once control is back in the event loop, and its
// accessor then creates it afresh; a test has no event loop running, so it deletes it at once.
inline void CloseAndDelete(QWidget& screen) {
    screen.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

inline void CloseAndDelete(forms::Form& screen) { CloseAndDelete(*WidgetOf(screen)); }
