#include "forms/format.h"

#include <cmath>

namespace forms {

QString Format(double value, const QString& pattern) {
    const qsizetype point = pattern.indexOf('.');
    const int decimals = point < 0 ? 0 : int(pattern.size() - point - 1);
    const double scale = std::pow(10.0, decimals);
    // Halves round away from zero, and a value that rounds to zero shows no minus sign.
    double rounded = std::round(value * scale) / scale;
    if (rounded == 0)
        rounded = 0;
    // Never through the locale: the designed decimal point stays in Greek, whose own is a comma.
    return QString::number(rounded, 'f', decimals);
}

} // namespace forms
