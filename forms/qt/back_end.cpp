#include "forms/back_end.h"
#include "forms/program_end.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace forms {

DisplayInfo PrimaryDisplay() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QSize size = screen.geometry().size();
    return {double(size.width()), double(size.height()), screen.logicalDotsPerInchX()};
}

void PostToEventLoop(std::function<void()> call) {
    QTimer::singleShot(0, QCoreApplication::instance(), std::move(call));
}

// A pass of the event loop that delivers the last posted call may go on to sleep until some other
// event comes, with nothing left to wait for: the timer wakes it to look again.
void TurnEventLoopWhile(const std::function<bool()>& condition) {
    QTimer lookAgain;
    lookAgain.start(10);
    while (condition())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void End() {
    std::fflush(nullptr);
    // _Exit, not exit: no destructor or pending event may touch a screen after the end.
    std::_Exit(0);
}

} // namespace forms
