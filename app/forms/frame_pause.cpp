#include "app/forms/frame_pause.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

namespace forms {

int FramePauseMilliseconds = 25;

// Waiting in an event loop rather than spinning leaves the processor to the rest of the system.
void ShowFrameAndPause() {
    QCoreApplication::processEvents();
    if (FramePauseMilliseconds <= 0)
        return;
    QEventLoop pause;
    QTimer::singleShot(FramePauseMilliseconds, &pause, &QEventLoop::quit);
    pause.exec();
}

} // namespace forms
