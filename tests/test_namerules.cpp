// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which names the hero may take, and what the name box keeps of a change:
// the byte limit in code page 932 and the characters the records can hold.
#include "dialogs/namerules.h"
#include "platform/cp932.h"
#include "support/testsupport.h"

using dialogs::NameFit;

// Checks the name rules in the dialogs namespace on their own: which whole names are refused, when
// the OK button may submit, and what fitName keeps of an edit. The edit is measured in code page
// 932 bytes, a format that also has to hold the characters in the records.
class TestNameRules : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // In these rows a name is refused only when it is exactly one of the listed spellings, in any
    // letter case for the latin one. Any occurrence of a percent sign followed by a lower-case s
    // is refused wherever it stands.
    void refusedNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("refused");

        QTest::newRow("hiragana") << QStringLiteral("ろと") << true;
        QTest::newRow("katakana") << QStringLiteral("ロト") << true;
        QTest::newRow("half-width katakana") << QStringLiteral("ﾛﾄ") << true;
        QTest::newRow("upper case") << QStringLiteral("ROTO") << true;
        QTest::newRow("lower case") << QStringLiteral("roto") << true;
        QTest::newRow("mixed case") << QStringLiteral("RoTo") << true;
        QTest::newRow("placeholder alone") << QStringLiteral("%s") << true;
        QTest::newRow("placeholder inside") << QStringLiteral("a%sb") << true;
        QTest::newRow("placeholder at the end") << QStringLiteral("ロト%s") << true;

        // The accepted rows show that there is no trimming or normalising before the comparison. A
        // trailing or leading blank, a doubled name, a mix of scripts, or full-width latin all
        // produce a name that is not on the list.
        QTest::newRow("katakana and a blank") << QStringLiteral("ロト ") << false;
        QTest::newRow("blank and latin") << QStringLiteral(" ROTO") << false;
        QTest::newRow("typed twice") << QStringLiteral("ロトロト") << false;
        QTest::newRow("hiragana and katakana") << QStringLiteral("ろト") << false;
        QTest::newRow("full-width latin") << QStringLiteral("ＲＯＴＯ") << false;
        QTest::newRow("full-width lower latin") << QStringLiteral("ｒｏｔｏ") << false;
        // These rows test forms that come close to the placeholder without being it: an upper-case
        // S, the percent sign alone, the two characters in reverse order, and a full-width percent
        // sign. None of them is refused.
        QTest::newRow("capital S") << QStringLiteral("%S") << false;
        QTest::newRow("lone percent") << QStringLiteral("%") << false;
        QTest::newRow("reversed") << QStringLiteral("s%") << false;
        QTest::newRow("full-width percent") << QStringLiteral("％s") << false;
        QTest::newRow("blanks only") << QStringLiteral("   ") << false;
        QTest::newRow("ordinary name") << QStringLiteral("たろう") << false;
    }
    void refusedNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, refused);
        QCOMPARE(dialogs::isRefusedName(name), refused);
    }

    void okNeedsSomeText()
    {
        // Only emptiness blocks submitting. A single blank passes, so canSubmit does not trim the
        // text first.
        QVERIFY(!dialogs::canSubmit(QString()));
        QVERIFY(dialogs::canSubmit(QStringLiteral(" ")));
    }

    // The cursor stands after what was just inserted.
    void fitsTheByteLimit_data()
    {
        QTest::addColumn<QString>("text");
        // The cursor is a position in QChar units within text, and keptCursor is where it must
        // land after trimming.
        QTest::addColumn<int>("cursor");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<int>("keptCursor");

        // The rows show that 14 bytes fit and 15 do not. A half-width character or half-width
        // katakana costs one byte and a kana costs two, so 14 half-width characters or 7
        // full-width ones just fit.
        QTest::newRow("14 half-width fit")
            << QStringLiteral("abcdefghijklmn") << 14 << QStringLiteral("abcdefghijklmn") << 14;
        QTest::newRow("15th half-width cut")
            << QStringLiteral("abcdefghijklmno") << 15 << QStringLiteral("abcdefghijklmn") << 14;
        QTest::newRow("7 full-width fit")
            << QStringLiteral("あいうえおかき") << 7 << QStringLiteral("あいうえおかき") << 7;
        QTest::newRow("8th full-width cut")
            << QStringLiteral("あいうえおかきく") << 8 << QStringLiteral("あいうえおかき") << 7;
        QTest::newRow("half-width katakana take one byte")
            << QStringLiteral("ﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛ") << 15 << QStringLiteral("ﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛﾛ") << 14;
        // Thirteen bytes plus a two-byte character make 15. The whole character is dropped rather
        // than half of it, which leaves 13 bytes and not 14.
        QTest::newRow("full-width after 13 bytes does not fit")
            << QStringLiteral("abcdefghijklmあ") << 14 << QStringLiteral("abcdefghijklm") << 13;
        // The text is 5 + 5×2 = 15 bytes with the cursor at 10, just after the inserted kana.
        // Trimming removes characters just before the cursor, so the last kana goes, leaving 13
        // bytes with the cursor at 9.
        QTest::newRow("mixed insertion cut at its end")
            << QStringLiteral("abcdeあいうえお") << 10 << QStringLiteral("abcdeあいうえ") << 9;
        // Here "XYZWV" was typed after "ab", and the cursor at 7 follows the V. Only the V, which
        // sits just before the cursor, is removed. The text after the cursor is kept whole, and
        // the cursor moves back to 6.
        QTest::newRow("insertion in the middle cut, the rest kept")
            << QStringLiteral("abXYZWVcdefghij") << 7 << QStringLiteral("abXYZWcdefghij") << 6;
        // The text is 2×2 + 12 = 16 bytes. Removing the second kana, the one just before the
        // cursor, brings it to 14, and the cursor moves from 2 to 1.
        QTest::newRow("full-width insertion before half-width text")
            << QStringLiteral("あいabcdefghijkl") << 2 << QStringLiteral("あabcdefghijkl") << 1;
    }
    void fitsTheByteLimit()
    {
        QFETCH(QString, text);
        QFETCH(int, cursor);
        QFETCH(QString, kept);
        QFETCH(int, keptCursor);

        const dialogs::FittedName fitted = dialogs::fitName(text, cursor);
        QCOMPARE(fitted.text, kept);
        QCOMPARE(fitted.cursor, keptCursor);
        // None of these rows is Refused. The fit result is Fits exactly when nothing was cut, and
        // Trimmed when something was.
        QCOMPARE(fitted.fit, kept == text ? NameFit::Fits : NameFit::Trimmed);
        // Whatever the row, the kept text must never exceed the limit when it is measured in code
        // page bytes.
        QVERIFY(platform::cp932Length(fitted.text) <= dialogs::MaxNameBytes);
    }

    void refusesWhatTheRecordsCannotHold_data()
    {
        QTest::addColumn<QString>("text");

        // Each row holds a character that has no code page 932 code, or a control character. A
        // single unpaired UTF-16 surrogate is one of these cases.
        QTest::newRow("emoji") << QStringLiteral("ab😀");
        QTest::newRow("simplified chinese") << QStringLiteral("这");
        QTest::newRow("hangul") << QStringLiteral("한");
        QTest::newRow("euro sign") << QStringLiteral("€");
        QTest::newRow("accented latin") << QStringLiteral("José");
        QTest::newRow("lone surrogate") << QString(QChar(0xD83D));
        QTest::newRow("line feed") << QStringLiteral("a\nb");
        QTest::newRow("tab") << QStringLiteral("a\tb");
        // Refused even where the byte limit would have cut it off.
        QTest::newRow("emoji beyond the limit") << QStringLiteral("abcdefghijklmn😀");
    }
    void refusesWhatTheRecordsCannotHold()
    {
        QFETCH(QString, text);
        // The cursor is placed at the end, as if the whole text had just been typed. Only the fit
        // result is checked here.
        QCOMPARE(dialogs::fitName(text, int(text.size())).fit, NameFit::Refused);
    }

    // Characters that the code page stores under a code that reads back as
    // another character are kept as they will read back.
    void keepsWhatReadsBack_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");

        // The wave dash and the minus sign come back from the code page as the full-width tilde
        // and the full-width hyphen-minus. Kanji and half-width katakana round-trip unchanged.
        QTest::newRow("wave dash") << QStringLiteral("た〜") << QStringLiteral("た～");
        QTest::newRow("minus sign") << QStringLiteral("A−B") << QStringLiteral("A－B");
        QTest::newRow("kanji and kana unchanged")
            << QStringLiteral("山田ﾀﾛｳ") << QStringLiteral("山田ﾀﾛｳ");
    }
    void keepsWhatReadsBack()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        const dialogs::FittedName fitted = dialogs::fitName(text, int(text.size()));
        QCOMPARE(fitted.text, kept);
        // Encoding the kept text and decoding it again must give back the same string. The name
        // the box shows is therefore the name the records will read back.
        QCOMPARE(platform::fromCp932(platform::toCp932(fitted.text)), fitted.text);
    }
};

TORVA_TEST_MAIN(TestNameRules)
#include "test_namerules.moc"
