#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <vector>

// The program's texts are designed in English; a translation replaces them for a user whose
// first language the program speaks. Numbers are not translated: they keep the decimal point
// in every language.

// The translation built into the program for the first of the locale's user-interface languages
// that the program speaks, or none when that language is English or none is spoken.
std::optional<QString> TranslationFor(const QLocale& locale);

// The translations of the toolkit's own dialogs (file, print, message box) for that language, the
// one the program carries first and the system's after it; either may be missing.
std::vector<QString> ToolkitTranslationsFor(const QLocale& locale);

// Installs that translation, with the toolkit's, for every text the screens and dialogs create
// from now on; returns whether there was one.
bool InstallTranslation(const QLocale& locale);
