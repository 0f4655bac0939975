/*
 * Looks texts up through Qt's installed translators and returns them as the forms layer's Text.
 */
#include "forms/qt/qt_types.h"
#include "forms/text.h"

#include <QCoreApplication>

namespace forms {

Text Translate(const char* context, const char* source, const char* disambiguation, int n) {
    return FromQt(QCoreApplication::translate(context, source, disambiguation, n));
}

} // namespace forms
