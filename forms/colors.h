#pragma once

#include <QColor>

namespace forms {

inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }

// The two system colours the screens name; both are white on an ordinary desktop theme.
inline QColor WindowBackground() { return Qt::white; }
inline QColor TitleBarText() { return Qt::white; }

} // namespace forms
