#pragma once

#include "forms/colors.h"

#include <QColor>

// The forms layer's values as Qt takes them, for the Qt back end only.
namespace forms {

inline QColor ToQt(Color c) { return QColor(c.red, c.green, c.blue); }
inline Color FromQt(const QColor& c) { return RGB(c.red(), c.green(), c.blue()); }

} // namespace forms
