// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language follows the locale's UI languages: the pure rule on the
// lists Qt gives, and the whole way from the environment through Qt.
#include "platform/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <cstdio>

using platform::Language;

namespace {
// The one argument that makes main print the chosen language and exit instead of running the
// tests; fromTheEnvironment passes it to a second run of this same program.
const char *const PrintLanguage = "--print-language";

// Any value other than Japanese reads as "en", so a comparison failure shows which of the two
// languages came out.
QString name(Language language)
{
    return language == Language::Japanese ? QStringLiteral("ja") : QStringLiteral("en");
}
} // namespace

class TestLanguage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The rows expect Japanese for an empty list or one holding only C, POSIX or C.UTF-8, and
    // otherwise the first entry whose language has texts, with English as the default. A "ja" that
    // only begins a longer code such as "jam" does not count as Japanese.
    void fromUiLanguages_data()
    {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("language");
        // As QLocale::uiLanguages() gives them for each environment.
        QTest::newRow("C") << QStringList{"C"} << "ja";
        QTest::newRow("POSIX") << QStringList{"POSIX"} << "ja";
        QTest::newRow("C.UTF-8") << QStringList{"C.UTF-8"} << "ja";
        QTest::newRow("no locale at all") << QStringList{} << "ja";
        QTest::newRow("ja") << QStringList{"ja"} << "ja";
        QTest::newRow("ja_JP") << QStringList{"ja-JP", "ja-Jpan-JP", "ja"} << "ja";
        QTest::newRow("ja_JP as written in LANG") << QStringList{"ja_JP.UTF-8"} << "ja";
        QTest::newRow("en_US") << QStringList{"en-US", "en-Latn-US", "en"} << "en";
        QTest::newRow("en_GB") << QStringList{"en-GB", "en-Latn-GB", "en"} << "en";
        QTest::newRow("de_DE: no texts of its own")
            << QStringList{"de-DE", "de-Latn-DE", "de"} << "en";
        QTest::newRow("fr then pt: neither has texts") << QStringList{"fr-FR", "pt-BR"} << "en";
        QTest::newRow("LANGUAGE=ja:en")
            << QStringList{"ja", "ja-Jpan-JP", "ja-JP", "en", "en-Latn-US", "en-US"} << "ja";
        QTest::newRow("LANGUAGE=en:ja") << QStringList{"en", "en-Latn-US", "en-US", "ja"} << "en";
        QTest::newRow("LANGUAGE=de:ja: the first with texts")
            << QStringList{"de", "de-DE", "ja"} << "ja";
        QTest::newRow("LANGUAGE=de:en") << QStringList{"de", "en"} << "en";
        QTest::newRow("Japanese is not just a prefix") << QStringList{"jam", "jv-ID"} << "en";
    }
    // Compares through name(), so a failing row shows the short codes rather than raw enum values.
    void fromUiLanguages()
    {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, language);
        QCOMPARE(name(platform::languageForUiLanguages(uiLanguages)), language);
    }

    // Japanese shows Qt's own Japanese button texts; English the game's
    // translation; each replaces the one before.
    void installingALanguage()
    {
        // Each lambda translates afresh on every call, so each read reflects whichever translators
        // are installed at that moment. "QPlatformTheme" is the context of Qt's own button texts,
        // and "TForm6" is the game's.
        const auto yes = [] { return QCoreApplication::translate("QPlatformTheme", "&Yes"); };
        const auto no = [] { return QCoreApplication::translate("QPlatformTheme", "&No"); };
        const auto gameYes = [] { return QCoreApplication::translate("TForm6", "はい"); };
        QVERIFY(platform::installLanguage(Language::Japanese));
        QCOMPARE(platform::currentLanguage(), Language::Japanese);
        QCOMPARE(yes(), QStringLiteral("はい(&Y)"));
        QCOMPARE(no(), QStringLiteral("いいえ(&N)"));
        QCOMPARE(gameYes(), QStringLiteral("はい"));
        QVERIFY(platform::installLanguage(Language::English));
        QCOMPARE(platform::currentLanguage(), Language::English);
        QCOMPARE(yes(), QStringLiteral("&Yes"));
        QCOMPARE(gameYes(), QStringLiteral("YES"));
        // Returning to Japanese after English shows that the English translation was removed: the
        // game's text is back to its source string.
        QVERIFY(platform::installLanguage(Language::Japanese));
        QCOMPARE(gameYes(), QStringLiteral("はい"));
        QCOMPARE(yes(), QStringLiteral("はい(&Y)"));
    }

    // This program run again in each environment: what Qt reads from it
    // decides the language.
    void fromTheEnvironment_data()
    {
        // Each entry is a NAME=value string handed to the child process through
        // QProcess::setEnvironment.
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QString>("language");
        QTest::newRow("LANG=C.UTF-8") << QStringList{"LANG=C.UTF-8"} << "ja";
        QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "ja";
        QTest::newRow("nothing set") << QStringList{} << "ja";
        QTest::newRow("LANG=ja_JP.UTF-8") << QStringList{"LANG=ja_JP.UTF-8"} << "ja";
        QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << "en";
        QTest::newRow("LANG=de_DE.UTF-8") << QStringList{"LANG=de_DE.UTF-8"} << "en";
        QTest::newRow("LANGUAGE=ja under en_US")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=ja"} << "ja";
        QTest::newRow("LANGUAGE=ja under C") << QStringList{"LANG=C.UTF-8", "LANGUAGE=ja"} << "ja";
        QTest::newRow("LANGUAGE=ja:en under de_DE")
            << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=ja:en"} << "ja";
        // The last two rows pin the order of precedence: LC_MESSAGES overrides LANG, and LC_ALL
        // overrides both. LC_ALL=C.UTF-8 then leads to Japanese, as the C rows do.
        QTest::newRow("LC_MESSAGES before LANG")
            << QStringList{"LANG=ja_JP.UTF-8", "LC_MESSAGES=en_US.UTF-8"} << "en";
        QTest::newRow("LC_ALL before LC_MESSAGES")
            << QStringList{"LC_MESSAGES=en_US.UTF-8", "LC_ALL=C.UTF-8"} << "ja";
    }
    void fromTheEnvironment()
    {
        QFETCH(QStringList, environment);
        QFETCH(QString, language);
        QProcess process;
        process.setEnvironment(environment);
        // Runs this same test binary with the flag, so the child answers through main and runs no
        // tests.
        process.start(QCoreApplication::applicationFilePath(), {PrintLanguage});
        // A child that has not finished within ten seconds fails the row rather than hanging the
        // suite.
        QVERIFY(process.waitForFinished(10000));
        // trimmed() drops the newline that main's printf adds.
        QCOMPARE(QString::fromLatin1(process.readAllStandardOutput()).trimmed(), language);
    }
};

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // The child path is taken only with exactly this one argument; any other command line goes to
    // QtTest.
    if (argc == 2 && qstrcmp(argv[1], PrintLanguage) == 0) {
        // QLocale::system() reads the locale from the environment the parent set, which is the
        // path under test.
        const Language language = platform::languageForUiLanguages(QLocale::system().uiLanguages());
        std::printf("%s\n", qPrintable(name(language)));
        return 0;
    }
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_language.moc"
