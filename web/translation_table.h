#pragma once

// A text of the program in one context, and its translation.
struct TranslatedText {
    const char* context;
    const char* source;
    const char* translation;
};

// Every text of translations/verantes-mirrors_el.ts, made at build time.
extern const TranslatedText kGreekTexts[];
extern const int kGreekTextCount;
