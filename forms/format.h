#pragma once

#include <QString>

namespace forms {

// Number formatting of the classic "0", "0.0" and "0.00" patterns: rounded to as many
// decimals as the pattern shows, a leading minus sign for negative values.
QString Format(double value, const QString& pattern);

} // namespace forms
