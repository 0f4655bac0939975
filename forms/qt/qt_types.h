#pragma once

#include "forms/colors.h"
#include "forms/fonts.h"
#include "forms/text.h"

#include <QColor>
#include <QFont>
#include <QString>

// The forms layer's values as Qt takes them, for the Qt back end only.
namespace forms {

inline QColor ToQt(Color c) { return QColor(c.red, c.green, c.blue); }
inline Color FromQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

inline QString ToQt(const Text& text) { return QString::fromStdString(text.Utf8()); }
inline Text FromQt(const QString& text) { return text.toStdString(); }

inline QFont ToQt(const Font& designed) {
    QFont font(QString::fromStdString(designed.family));
    font.setPointSizeF(designed.pointSize);
    font.setBold(designed.bold);
    font.setItalic(designed.italic);
    return font;
}

} // namespace forms
