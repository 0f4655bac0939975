#include "forms/qt/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>

namespace forms {

void InstallFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

FontListing::FontListing() : thread_([] { QFontDatabase::families(); }) {}

} // namespace forms
