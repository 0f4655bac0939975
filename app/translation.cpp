#include "app/translation.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

namespace {
// "C" is what a locale says when the user chose no language.
bool IsDesignLanguage(QLocale::Language language) {
    return language == QLocale::English || language == QLocale::C;
}

QString ProgramTranslation(QLocale::Language language) {
    return ":/i18n/verantes-mirrors_" + QLocale::languageToCode(language) + ".qm";
}

// The first of the locale's languages that the program speaks, if that is not English.
std::optional<QLocale::Language> TranslatedLanguage(const QLocale& locale) {
    for (const QString& name : locale.uiLanguages()) {
        const QLocale::Language language = QLocale(name).language();
        if (IsDesignLanguage(language))
            return std::nullopt;
        if (QFile::exists(ProgramTranslation(language)))
            return language;
    }
    return std::nullopt;
}

bool Install(const QString& file) {
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(file) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
} // namespace

std::optional<QString> TranslationFor(const QLocale& locale) {
    const std::optional<QLocale::Language> language = TranslatedLanguage(locale);
    if (!language)
        return std::nullopt;
    return ProgramTranslation(*language);
}

std::vector<QString> ToolkitTranslationsFor(const QLocale& locale) {
    const std::optional<QLocale::Language> language = TranslatedLanguage(locale);
    if (!language)
        return {};
    const QString file = "qtbase_" + QLocale::languageToCode(*language) + ".qm";
    return {":/i18n/" + file, QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/" + file};
}

// The translator installed last is asked first: the program's own texts, then the toolkit's
// translation from the system, then the one the program carries for languages the system's
// lacks (Qt has none for Greek).
bool InstallTranslation(const QLocale& locale) {
    const std::optional<QString> file = TranslationFor(locale);
    if (!file)
        return false;
    for (const QString& toolkit : ToolkitTranslationsFor(locale))
        if (QFile::exists(toolkit))
            Install(toolkit);
    return Install(*file);
}
