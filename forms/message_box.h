#pragma once

#include <QString>
#include <functional>

namespace forms {

// A modal message with an OK button only; returns when the user has pressed OK.
void MsgBox(const QString& prompt);
// The title of every message box: the program's name.
QString MessageBoxTitle();

// Tests answer message boxes themselves: while a handler is set it gets the prompt instead of
// a dialog appearing. An empty function restores the dialog.
void SetMessageBoxHandler(std::function<void(const QString&)> handler);

} // namespace forms
