#pragma once

#include <QImage>
#include <QString>

class QWidget;

namespace forms {

class Form;

// A screen's picture as it goes out of the program: the drawing, the line controls above it and,
// below, a band with the screen's caption, so that a figure on paper says what it shows.

// At the window's device pixels, for the clipboard and PNG files.
QImage CaptionedImage(Form& form);

// Writes a PNG, or an SVG of vector paths when the path ends in .svg. The file appears whole or
// not at all: it is written beside its place and renamed. On failure, reason says why.
bool WritePicture(Form& form, const QString& path, QString& reason);

// Asks for a printer and prints the picture and caption as large as its page allows, keeping
// their proportions. False, with the reason, only when the program cannot print at all.
bool PrintPicture(Form& form, QWidget* parent, QString& reason);

} // namespace forms
