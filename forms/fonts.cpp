/*
 * Has Qt fall back on Liberation faces where a designed family is not installed, and builds fonts
 * at fractional point sizes such as 8.25.
 */
#include "forms/fonts.h"

namespace forms {

void InstallFontSubstitutes() {
    QFont::insertSubstitution("MS Sans Serif", "Liberation Sans");
    QFont::insertSubstitution("Arial", "Liberation Sans");
    QFont::insertSubstitution("Times New Roman", "Liberation Serif");
}

QFont DesignedFont(const QString& family, double pointSize, bool bold, bool italic) {
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

} // namespace forms
