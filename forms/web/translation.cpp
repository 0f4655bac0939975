#include "forms/text.h"

namespace forms {

Text Translate(const char*, const char* source, const char*, int n) {
    return Untranslated(source, n);
}

} // namespace forms
