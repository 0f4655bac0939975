#pragma once

#include <QFont>
#include <QString>

namespace forms {

// The screens were designed with fonts that Linux lacks; the Liberation faces have the same
// metrics, so every designed layout keeps its sizes. Call once after the application exists.
void InstallFontSubstitutes();

QFont DesignedFont(const QString& family, double pointSize, bool bold = false, bool italic = false);

// The face a screen gets when its design names none.
inline constexpr const char* kDefaultFontFamily = "MS Sans Serif";
inline constexpr double kDefaultFontSize = 8.25;

} // namespace forms
