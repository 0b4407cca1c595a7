// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Code page 932: the bytes of the Windows table, '?' and "not representable"
// for characters outside it, and U+FFFD for bytes that are no character.
#include "platform/cp932.h"
#include "support/testsupport.h"

using namespace platform;

// Tests the code page 932 conversions both ways with Qt Test's data-driven slots: each _data slot
// fills a table of rows, and the slot of the same name runs once per row. encodes checks toCp932's
// bytes and its ok flag against each row, and checks that isCp932Representable and cp932Length
// agree with them; decodes does the same for fromCp932. everyCharacterRoundTrips walks every
// single byte and every lead/trail pair, decodes each one, and sends every valid character back
// through the encoder. hex turns a spaced hex string into the bytes the rows expect.
class TestCp932 : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void encodes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("representable");

        QTest::newRow("empty") << QString() << QByteArray() << true;
        QTest::newRow("ascii, backslash, tilde")
            << QStringLiteral("A\\~") << hex("41 5c 7e") << true;
        QTest::newRow("fullwidth tilde")
            << QStringLiteral("1～3位") << hex("31 81 60 33 88 ca") << true;
        QTest::newRow("NEC circled one") << QStringLiteral("①") << hex("87 40") << true;
        QTest::newRow("half-width katakana") << QStringLiteral("ｵｶﾏ") << hex("b5 b6 cf") << true;
        QTest::newRow("kanji") << QStringLiteral("男") << hex("92 6a") << true;
        QTest::newRow("trail byte 0x5C") << QStringLiteral("ソ表") << hex("83 5c 95 5c") << true;
        QTest::newRow("default value text")
            << QStringLiteral("TORVAデータ．解析不可(笑)")
            << hex("54 4f 52 56 41 83 66 81 5b 83 5e 81 44 89 f0 90 cd 95 73 89 c2 28 8f ce 29")
            << true;
        // U+301C gets the same bytes as the fullwidth tilde row, so decoding 81 60 gives back
        // U+FF5E, not the wave dash.
        QTest::newRow("wave dash reads as the fullwidth tilde")
            << QStringLiteral("〜") << hex("81 60") << true;
        QTest::newRow("emoji") << QStringLiteral("a😀b") << hex("61 3f 62") << false;
        QTest::newRow("euro sign") << QStringLiteral("€") << hex("3f") << false;
        QTest::newRow("hangul") << QStringLiteral("한") << hex("3f") << false;
        QTest::newRow("latin-1 letter") << QStringLiteral("é") << hex("3f") << false;
        // The unpaired high surrogate between x and y becomes a single '?'.
        QTest::newRow("lone surrogate")
            << (QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y")) << hex("78 3f 79")
            << false;
    }

    void encodes()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, representable);

        // The flag starts as the opposite of the expected answer, so the comparison passes only if
        // toCp932 really writes it.
        bool ok = !representable;
        // Comparing the hex forms makes a failure print readable bytes.
        QCOMPARE(toCp932(text, &ok).toHex(' '), bytes.toHex(' '));
        QCOMPARE(ok, representable);
        QCOMPARE(isCp932Representable(text), representable);
        // The length must count the '?' substitutes too: for "a😀b" the surrogate pair becomes one
        // '?', so the length is 3.
        QCOMPARE(cp932Length(text), bytes.size());
    }

    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        const QChar bad = QChar::ReplacementCharacter;
        QTest::newRow("fullwidth tilde")
            << hex("31 81 60 33 88 ca") << QStringLiteral("1～3位") << true;
        QTest::newRow("NEC and IBM extensions")
            << hex("87 40 fa 40") << QStringLiteral("①ⅰ") << true;
        QTest::newRow("half-width katakana") << hex("b5 b6 cf") << QStringLiteral("ｵｶﾏ") << true;
        QTest::newRow("control bytes as they are")
            << hex("1a 1c 7f") << QStringLiteral("\x1a\x1c\x7f") << true;
        // 0x80, 0xA0, 0xFD and 0xFF each become one U+FFFD, and the letters around them are kept.
        QTest::newRow("undefined single bytes")
            << hex("41 80 a0 fd ff 42") << (u'A' + QString(4, bad) + u'B') << false;
        QTest::newRow("unassigned pair")
            << hex("41 85 40 42") << (u'A' + QString(bad) + u'B') << false;
        // 0x20 is below the trail range, so only the lead byte 0x81 is replaced. The space
        // survives, and 82 a0 still decodes to あ.
        QTest::newRow("lead byte without trail byte")
            << hex("81 20 82 a0") << (QString(bad) + QStringLiteral(" あ")) << false;
        QTest::newRow("cut-off lead byte at the end")
            << hex("41 81") << (u'A' + QString(bad)) << false;
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(bool, valid);

        bool ok = !valid;
        QCOMPARE(fromCp932(bytes, &ok), text);
        QCOMPARE(ok, valid);
    }

    // Every character of the table comes back as itself, so nothing the game
    // reads from Windows' registry is changed by writing it again.
    void everyCharacterRoundTrips()
    {
        int characters = 0;
        for (int lead = 0; lead < 0x100; ++lead) {
            const bool isLead = isCp932LeadByte(lead);
            // A lead byte pairs with trails 0x40 to 0xFC; any other byte runs the loop once, as a
            // single-byte code.
            for (int trail = isLead ? 0x40 : 0; trail < (isLead ? 0xFD : 1); ++trail) {
                QByteArray code(1, char(lead));
                if (isLead)
                    code.append(char(trail));
                bool valid = false;
                const QString text = fromCp932(code, &valid);
                if (!valid)
                    continue;
                ++characters;
                // Each valid code must decode to exactly one UTF-16 unit.
                QCOMPARE(text.size(), 1);
                bool ok = false;
                const QByteArray again = toCp932(text, &ok);
                QVERIFY2(ok, code.toHex().constData());
                // This compares text, not bytes, so a character whose encoding is a different code
                // with the same meaning still passes.
                QCOMPARE(fromCp932(again), text);
            }
        }
        // 128 ASCII and 63 half-width katakana; 7724 double-byte codes (JIS X
        // 0208 with the NEC and IBM extensions) and 1880 user-defined ones.
        QCOMPARE(characters, 128 + 63 + 7724 + 1880);
    }

private:
    // fromHex skips the blanks between the byte pairs.
    static QByteArray hex(const char *text) { return QByteArray::fromHex(QByteArray(text)); }
};

TORVA_TEST_MAIN(TestCp932)
#include "test_cp932.moc"
