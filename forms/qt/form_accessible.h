#pragma once

#include <QList>
#include <QString>

class QLabel;
class QWidget;

namespace forms::qt {

// Screen readers see every form's window as a frame with its title, and hear its picture as the
// words the picture is saved with, read from the form when they ask, and its announcements. They
// read a form's controls
// in the order the screen made them, which is also the order Tab goes round them, whichever of them
// is drawn beneath the others.
void InstallFormAccessibility();

// The control is the next one its form made.
void NoteMadeControl(QWidget& control);
// The label is a heading for screen readers.
void ReadAsHeading(QLabel& label);
// A label names one control as the toolkit's buddy; any further control it names is told by the
// form's own reckoning, which a heading's relations follow too.
void NoteNamedBy(QWidget& control, const QLabel& label);
// The members stand in one named group for screen readers, where the first of them stood.
void GroupForScreenReaders(QWidget& form, const QString& name, const QList<QWidget*>& members);

} // namespace forms::qt
