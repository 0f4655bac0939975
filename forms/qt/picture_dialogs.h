#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace forms {

// The platform's file dialog for a picture to save, starting each time in the user's pictures
// folder; returns the path chosen, with the suffix of the chosen type, or an empty string.
QString AskPicturePath(QWidget* parent);

// Tests answer these dialogs themselves, as they answer message boxes: while a handler is set
// it is asked instead of a dialog appearing. An empty function restores the dialog.
void SetPicturePathHandler(std::function<QString()> handler);
void SetPrintDialogHandler(std::function<bool(QPrinter&)> handler);
const std::function<bool(QPrinter&)>& PrintDialogHandler();

} // namespace forms
