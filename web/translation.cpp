#include "forms/text.h"
#include "web/translation_table.h"

#include <emscripten.h>

#include <cstring>
#include <span>

namespace {

// clang-format off
EM_JS(bool, jsBrowserSpeaksGreek, (), { return navigator.language.toLowerCase().startsWith('el'); });
// clang-format on

// The browser's own language decides, as the desktop's decides the desktop edition's.
bool InGreek() {
    static const bool greek = jsBrowserSpeaksGreek();
    return greek;
}

const char* GreekFor(const char* context, const char* source) {
    for (const TranslatedText& text : std::span(kGreekTexts, kGreekTextCount))
        if (std::strcmp(text.source, source) == 0 && std::strcmp(text.context, context) == 0)
            return text.translation;
    return source;
}

} // namespace

namespace forms {

Text Translate(const char* context, const char* source, const char*, int n) {
    return WithCount(InGreek() ? GreekFor(context, source) : source, n);
}

} // namespace forms
