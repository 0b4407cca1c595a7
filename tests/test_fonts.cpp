// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every font the windows name stands for a font installed here, in either
// language, and the fixed-pitch Gothic keeps its half-em figures in both.
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/language.h"
#include "support/testsupport.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>

namespace {
// At 48 pixels half an em is exactly 24, so the figure test below can compare advances with a
// whole number.
constexpr int FigureTestPixels = 48;
}

class TestFonts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs after every row, so each row and test starts in Japanese whichever language the row
    // before it installed; a failed install fails that row.
    void cleanup() { QVERIFY(platform::installLanguage(platform::Language::Japanese)); }

    // Two languages by five design names make ten rows, each named "language: design name".
    void designNamesStandForInstalledFonts_data()
    {
        QTest::addColumn<platform::Language>("language");
        QTest::addColumn<QString>("designName");
        for (const auto &[languageName, language] :
             {std::pair{"Japanese", platform::Language::Japanese},
              std::pair{"English", platform::Language::English}}) {
            for (const QString &name :
                 {designfont::MsPGothic, designfont::MsGothic, designfont::System,
                  designfont::Fixedsys, designfont::Arial})
                QTest::addRow("%s: %s", languageName, qPrintable(name)) << language << name;
        }
    }
    // Three checks: the name maps to some other family, that family is installed, and a font built
    // from the design name resolves to it.
    void designNamesStandForInstalledFonts()
    {
        QFETCH(platform::Language, language);
        QFETCH(QString, designName);
        QVERIFY(platform::installLanguage(language));
        const QString family = platform::fontFamily(designName);
        QVERIFY2(family != designName, qPrintable(family));
        QVERIFY2(QFontDatabase::families().contains(family), qPrintable(family));
        QCOMPARE(QFontInfo(vclFont(designName, FigureTestPixels)).family(), family);
    }

    void fixedPitchGothicHasHalfEmFigures_data()
    {
        QTest::addColumn<platform::Language>("language");
        QTest::newRow("Japanese") << platform::Language::Japanese;
        QTest::newRow("English") << platform::Language::English;
    }
    // Every digit 0 to 9 must advance exactly 24 pixels in the fixed-pitch Gothic at 48 pixels, in
    // each language.
    void fixedPitchGothicHasHalfEmFigures()
    {
        QFETCH(platform::Language, language);
        QVERIFY(platform::installLanguage(language));
        const QFontMetrics metrics(vclFont(designfont::MsGothic, FigureTestPixels));
        for (QChar figure : QStringLiteral("0123456789"))
            QCOMPARE(metrics.horizontalAdvance(figure), FigureTestPixels / 2);
    }
};

TORVA_TEST_MAIN(TestFonts)
#include "test_fonts.moc"
