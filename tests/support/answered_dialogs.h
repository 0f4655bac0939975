#pragma once

#include "forms/message_box.h"
#include "forms/qt/picture_dialogs.h"
#include "forms/qt/qt_types.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Messages go to this list instead of a box while it lives.
struct AnsweredMessages : QStringList {
    AnsweredMessages() {
        forms::SetMessageBoxHandler(
            [this](const forms::Text& prompt) { append(forms::ToQt(prompt)); });
    }
    ~AnsweredMessages() { forms::SetMessageBoxHandler({}); }
};

// The save dialog answers with this path while it lives, as if the user had chosen it there.
struct AnsweredFileDialog {
    explicit AnsweredFileDialog(const QString& path) {
        forms::SetPicturePathHandler([path] { return path; });
    }
    ~AnsweredFileDialog() { forms::SetPicturePathHandler({}); }
};

// Shows a real message box and returns once it has been answered, by the test's own timers or
// by the user it plays.
inline void ShowMessageUntilAnswered(const forms::Text& prompt) {
    bool answered = false;
    forms::MsgBox(prompt, [&answered] { answered = true; });
    while (!answered)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}
