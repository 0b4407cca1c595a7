// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>

namespace platform {

namespace {
Language current = Language::Japanese;
// The translator this file installed and deletes on the next call; null before the first call or
// after a load that failed.
QTranslator *installed = nullptr;

const QString GameTranslation = QStringLiteral(":/i18n/torva_en.qm");
const QString QtTranslationName = QStringLiteral("qtbase_ja");

// "ja-Jpan-JP", "en_US.UTF-8", "de@euro" -> "ja", "en", "de".
QString primaryLanguage(const QString &entry)
{
    // Static, so the pattern is built once and shared by every call.
    static const QRegularExpression separators(QStringLiteral("[-_.@]"));
    return entry.section(separators, 0, 0).toLower();
}
} // namespace

Language languageForUiLanguages(const QStringList &uiLanguages)
{
    if (uiLanguages.isEmpty())
        return Language::Japanese;
    // Other languages are passed over: ["de_DE", "en_US", "ja"] gives English at the second entry.
    for (const QString &entry : uiLanguages) {
        const QString language = primaryLanguage(entry);
        if (language == QLatin1String("ja") || language == QLatin1String("c") ||
            language == QLatin1String("posix"))
            return Language::Japanese;
        if (language == QLatin1String("en"))
            return Language::English;
    }
    // Reached only when no entry is Japanese, C, POSIX or English.
    return Language::English;
}

Language currentLanguage()
{
    return current;
}

bool installLanguage(Language language)
{
    // The old translator goes first, so at most one from this file is ever installed.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    // Parented to the application object, so an installed translator is deleted with it at exit.
    auto *translator = new QTranslator(QCoreApplication::instance());
    const bool loaded = language == Language::English
                            ? translator->load(GameTranslation)
                            : translator->load(QtTranslationName,
                                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (loaded) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        // With no translator, texts show as written in the sources.
        delete translator;
    }
    // Set even when loading failed.
    current = language;
    return loaded;
}

} // namespace platform
