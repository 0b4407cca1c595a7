// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The registry file: REGEDIT4 text in code page 932 as Windows' registry
// editor writes it, values of other programs kept byte for byte, the reads
// that fail and those that do not, damaged files, and saves that are all or
// nothing.
#include "platform/cp932.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <csignal>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>

using platform::fromCp932;
using platform::toCp932;

namespace {

const QString Key = QStringLiteral("\\Software\\Marrowind\\TORVA\\CurrentVersion");
const QString Header =
    QStringLiteral("[HKEY_CURRENT_USER\\Software\\Marrowind\\TORVA\\CurrentVersion]");

// The file's bytes for text written with "\n": CRLF line ends, code page 932.
QByteArray regText(const QString &text)
{
    QString crlf = text;
    // Only bare "\n" may be passed; existing CRs would be doubled.
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    return toCp932(crlf);
}

// A hive whose only key is the game's, holding the given value lines.
QByteArray hiveWith(const QByteArray &valueLines)
{
    // valueLines go in as raw bytes, not converted, so rows can hold bytes that code page 932
    // rejects; several lines must be joined with "\r\n" by the caller.
    return regText("REGEDIT4\n\n" + Header + "\n") + valueLines + regText("\n\n");
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // Returns false instead of failing the test itself, so callers wrap it in QVERIFY.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Saves the values as the game saves its table: one key opened, every value
// written, the key closed. True when the save went through.
using ValueTable = QList<std::pair<QString, QVariant>>;
bool saveTable(const ValueTable &table)
{
    TRegistry registry;
    if (!registry.OpenKey(Key, true))
        return false;
    for (const auto &[name, value] : table) {
        // Only QVariants holding int go to WriteInteger; every other type, including a null
        // QString, is written as text.
        if (value.typeId() == QMetaType::Int)
            registry.WriteInteger(name, value.toInt());
        else
            registry.WriteString(name, value.toString());
    }
    registry.CloseKey();
    // CloseKey is where the file is written; lastSaveFailed reports whether that write went
    // through.
    return !registry.lastSaveFailed();
}

// What the registry editor's Unicode export holds for text written with "\n":
// CRLF line ends, UTF-16LE with a byte-order mark.
QByteArray utf16Export(const QString &text)
{
    QString crlf = text;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    // FF FE is the byte-order mark; each UTF-16 code unit then follows low byte first.
    QByteArray out = "\xff\xfe";
    for (QChar c : crlf) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// UTF-16LE code units, as the registry keeps texts.
QByteArray utf16(const QString &text)
{
    // The same bytes without the two-byte mark.
    return utf16Export(text).mid(2);
}

// A hex value line as the registry editor writes it: a list of bytes broken
// with ",\" once a line has reached 77 columns, the next line indented by
// two blanks.
QString hexLine(const QString &head, const QByteArray &bytes)
{
    QString line = head;
    // column counts the characters on the current line, starting after the head.
    qsizetype column = head.size();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        line += QString::fromLatin1(bytes.mid(i, 1).toHex());
        // The last byte gets neither a comma nor a break, so a list never ends in ",\".
        if (i + 1 == bytes.size())
            break;
        line += ',';
        column += 3;
        // Each byte with its comma adds three columns. For the head "\"Blob\"=hex:" of 11 columns,
        // 11 + 3 × 22 = 77, so the first line holds 22 bytes; continuation lines start at 2 and
        // hold 25, as the Blob in savesOverAnExportAndReadsBack shows.
        if (column >= 77) {
            line += QStringLiteral("\\\n  ");
            column = 2;
        }
    }
    return line + '\n';
}

} // namespace

class TestRegistry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init()
    {
        // Resetting the pointer deletes the previous test's folder, so each test starts with no
        // registry file.
        folder_.reset(new QTemporaryDir);
        savedFile_ = platform::services().registryFile;
        // Points the registry at a file in the fresh folder; cleanup() puts the old path back.
        platform::services().registryFile = folder_->path() + "/HKCU.reg";
    }

    void cleanup() { platform::services().registryFile = savedFile_; }

    // A full table saved over a Windows export: the game's values replaced
    // or added in place, every other key and value byte for byte as it was.
    void savesOverAnExportAndReadsBack()
    {
        // Another program's values of every kind: an escaped path, a hex list broken over lines,
        // expandable and multi-string values, an empty hex(0), a quad word and a name and text
        // holding a 0x5C trail byte; then empty parent keys of the game's key.
        const QString others = QStringLiteral(
            "REGEDIT4\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Another]\n"
            "\"Path\"=\"C:\\\\Program Files\\\\\\\"x\\\"\\\\\"\n"
            "\"Blob\"=hex:00,01,02,03,04,05,06,07,08,09,0a,0b,0c,0d,0e,0f,10,11,12,13,14,15,\\\n"
            "  16,17,18,19,1a,1b,1c,1d,1e,1f,20,21,22,23,24,25,26,27,28,29,2a,2b,2c,2d,2e,\\\n"
            "  2f,30,31,32,33,34,35,36,37,38,39,3a,3b\n"
            "\"Env\"=hex(2):25,00,54,00,45,00,4d,00,50,00,25,00,00,00\n"
            "\"List\"=hex(7):61,00,00,62,00,00,00\n"
            "\"Nothing\"=hex(0):\n"
            "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\n"
            "\"ソ表\"=\"ソ表\\\\\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Marrowind]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Marrowind\\TORVA]\n"
            "\n");
        // A key after the game's, to show that what follows the game's key is kept too.
        const QString zeta = QStringLiteral("[HKEY_CURRENT_USER\\Software\\Zeta]\n"
                                            "@=\"z\"\n"
                                            "\n");
        const QString before = Header + QStringLiteral("\n"
                                                       "\"Mts0\"=dword:00000001\n"
                                                       "\"Extra\"=\"kept\"\n"
                                                       "\"Name0\"=\"old\"\n"
                                                       "\n");
        // Existing values (Mts0, Name0) are replaced where they stood and Extra stays between
        // them; the default value goes first; new values follow in the order written. Example:
        // Mts0 16001 is dword:00003e81, uwf 20 is dword:00000014.
        const QString after = Header + QStringLiteral("\n"
                                                      "@=\"TORVAデータ．解析不可(笑)\"\n"
                                                      "\"Mts0\"=dword:00003e81\n"
                                                      "\"Extra\"=\"kept\"\n"
                                                      "\"Name0\"=\"ｵｶﾏ男\"\n"
                                                      "\"Mts1\"=dword:00000000\n"
                                                      "\"Mts2\"=dword:ffffffff\n"
                                                      "\"Name1\"=\"1～3位\"\n"
                                                      "\"Name2\"=\"\"\n"
                                                      "\"Td0\"=\"2024/1/2  3:04:05\"\n"
                                                      "\"ESU\"=dword:00000002\n"
                                                      "\"uwf\"=dword:00000014\n"
                                                      "\"名前\"=\"①\"\n"
                                                      "\n");
        QVERIFY(writeFile(path(), regText(others + before + zeta)));

        const ValueTable table = {
            {"Mts0", 16001},
            {"Mts1", 0},
            {"Mts2", -1},
            {"Name0", QStringLiteral("ｵｶﾏ男")},
            {"Name1", QStringLiteral("1～3位")},
            {"Name2", QString()},
            {"Td0", QStringLiteral("2024/1/2  3:04:05")},
            {"ESU", 2},
            {"uwf", 20},
            {QStringLiteral("名前"), QStringLiteral("①")},
            {QString(), QStringLiteral("TORVAデータ．解析不可(笑)")},
        };
        QVERIFY(saveTable(table));

        const QByteArray saved = readFile(path());
        // Comparing decoded text first makes a mismatch readable before the exact byte comparison.
        QCOMPARE(fromCp932(saved), fromCp932(regText(others + after + zeta)));
        QCOMPARE(saved, regText(others + after + zeta));
        bool decodes = false;
        // decodes is set only when every byte is valid code page 932.
        fromCp932(saved, &decodes); // what `iconv -f CP932` would read
        QVERIFY(decodes);
        // The old file was not damaged, so no backup is made.
        QVERIFY(!QFile::exists(path() + ".bak"));

        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        for (const auto &[name, value] : table) {
            if (value.typeId() == QMetaType::Int)
                QCOMPARE(registry.ReadInteger(name), value.toInt());
            else
                QCOMPARE(registry.ReadString(name), value.toString());
        }
        QCOMPARE(registry.ReadString("Extra"), QStringLiteral("kept"));
        QVERIFY(registry.OpenKey("\\Software\\Another", false));
        QCOMPARE(registry.ReadString("Path"), QStringLiteral("C:\\Program Files\\\"x\"\\"));
        // A hex(2) value in a REGEDIT4 file is read as bytes up to the first NUL: 25,00,... gives
        // only "%".
        QCOMPARE(registry.ReadString("Env"), QStringLiteral("%"));
        QCOMPARE(registry.ReadString(QStringLiteral("ソ表")), QStringLiteral("ソ表\\"));
    }

    // The save at the first close creates the key and those above it.
    void createsTheKeyAndItsParents()
    {
        TRegistry registry;
        // Opening for reading fails and creates no file.
        QVERIFY(!registry.OpenKey(Key, false));
        QVERIFY(!QFile::exists(path()));
        QVERIFY(registry.OpenKey(Key, true));
        registry.WriteInteger("Mts0", 0);
        registry.CloseKey();
        QVERIFY(!registry.lastSaveFailed());
        // Each ancestor of the game's key becomes its own empty section, in order from the top,
        // followed by the game's key.
        QCOMPARE(readFile(path()), regText("REGEDIT4\n\n"
                                           "[HKEY_CURRENT_USER\\Software]\n\n"
                                           "[HKEY_CURRENT_USER\\Software\\Marrowind]\n\n"
                                           "[HKEY_CURRENT_USER\\Software\\Marrowind\\TORVA]\n\n" +
                                           Header + "\n\"Mts0\"=dword:00000000\n\n"));
    }

    // Text written as the registry editor escapes it, and read back.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");

        QTest::newRow("plain") << "abc"
                               << "\"S\"=\"abc\"";
        QTest::newRow("empty") << ""
                               << "\"S\"=\"\"";
        // A backslash and a double quote are each written preceded by a backslash; nothing else is
        // escaped.
        QTest::newRow("backslash") << "a\\b"
                                   << "\"S\"=\"a\\\\b\"";
        QTest::newRow("quotes") << "say \"hi\""
                                << "\"S\"=\"say \\\"hi\\\"\"";
        QTest::newRow("backslash at the end") << "C:\\"
                                              << "\"S\"=\"C:\\\\\"";
        QTest::newRow("trail byte 0x5C is no backslash")
            << QStringLiteral("ソ表") << QStringLiteral("\"S\"=\"ソ表\"");
        // A text with a line break cannot stand in quotes, so it is written as hex(1) bytes.
        QTest::newRow("line break as bytes") << "a\r\nb"
                                             << "\"S\"=hex(1):61,0d,0a,62";
    }

    void texts()
    {
        QFETCH(QString, text);
        QFETCH(QString, line);

        // The value is written into an empty key, so the saved file must hold exactly the one
        // line.
        QVERIFY(writeFile(path(), hiveWith({})));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, true));
        registry.WriteString("S", text);
        registry.CloseKey();
        QCOMPARE(readFile(path()), hiveWith(toCp932(line)));

        // Then the line is written by hand and read back, testing the other direction.
        QVERIFY(writeFile(path(), hiveWith(toCp932(line))));
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadString("S"), text);
    }

    void dwords_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<int>("value");
        QTest::addColumn<bool>("asWritten");

        QTest::newRow("zero") << "dword:00000000" << 0 << true;
        QTest::newRow("abcd") << "dword:0000abcd" << 0xabcd << true;
        // Negative values are stored as two's complement: -1 is ffffffff and INT_MIN is 80000000.
        QTest::newRow("minus one") << "dword:ffffffff" << -1 << true;
        QTest::newRow("lowest") << "dword:80000000" << INT_MIN << true;
        QTest::newRow("highest") << "dword:7fffffff" << INT_MAX << true;
        // The reader accepts upper case and fewer than eight digits, but the writer does not
        // produce this form, so no write check is made.
        QTest::newRow("upper case, short") << "DWORD:ABCD" << 0xabcd << false;
    }

    void dwords()
    {
        QFETCH(QString, data);
        QFETCH(int, value);
        QFETCH(bool, asWritten);

        const QByteArray file = hiveWith(toCp932("\"D\"=" + data));
        QVERIFY(writeFile(path(), file));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("D"), value);
        if (asWritten) {
            // The file is reset to an empty key so the write creates the value rather than replace
            // it.
            QVERIFY(writeFile(path(), hiveWith({})));
            QVERIFY(registry.OpenKey(Key, true));
            registry.WriteInteger("D", value);
            registry.CloseKey();
            QCOMPARE(readFile(path()), file);
        }
    }

    // Which reads fail (ERegistryException) and what the others give.
    void reads_data()
    {
        QTest::addColumn<QByteArray>("values");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("integer");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("result");

        const QByteArray sz = "\"V\"=\"12\"";
        QTest::newRow("integer missing") << sz << "W" << true << true << "";
        QTest::newRow("integer from REG_SZ") << sz << "V" << true << true << "";
        // ReadInteger accepts only REG_DWORD data: binary data fails even at four bytes.
        QTest::newRow("integer from 8-byte REG_BINARY")
            << QByteArray("\"V\"=hex:01,00,00,00,00,00,00,00") << "V" << true << true << "";
        QTest::newRow("integer from 4-byte REG_BINARY")
            << QByteArray("\"V\"=hex:01,00,00,00") << "V" << true << true << "";
        QTest::newRow("integer from 8-byte REG_DWORD")
            << QByteArray("\"V\"=hex(4):01,00,00,00,00,00,00,00") << "V" << true << true << "";
        // Two bytes are read little-endian: 01 + 02 × 256 = 513.
        QTest::newRow("integer from 2-byte REG_DWORD")
            << QByteArray("\"V\"=hex(4):01,02") << "V" << true << false << "513";
        QTest::newRow("integer from unreadable dword")
            << QByteArray("\"V\"=dword:12345678z") << "V" << true << true << "";
        // An unreadable value fails only itself; the value after it still reads.
        QTest::newRow("integer after an unreadable value")
            << QByteArray("\"U\"=dword:\r\n\"V\"=dword:00000002") << "V" << true << false << "2";
        QTest::newRow("integer from odd hex")
            << QByteArray("\"V\"=hex(4):1,2,zz") << "V" << true << true << "";
        // A later "=-" line removes the value, so the read fails as if it were missing.
        QTest::newRow("integer deleted by a later line")
            << QByteArray("\"V\"=dword:00000001\r\n\"V\"=-") << "V" << true << true << "";
        QTest::newRow("text from REG_DWORD")
            << QByteArray("\"V\"=dword:00000001") << "V" << false << true << "";
        QTest::newRow("text from REG_BINARY")
            << QByteArray("\"V\"=hex:41") << "V" << false << true << "";
        // A missing text reads as empty without an exception, unlike a missing integer.
        QTest::newRow("text missing") << sz << "W" << false << false << "";
        QTest::newRow("text of length zero")
            << QByteArray("\"V\"=\"\"") << "V" << false << false << "";
        QTest::newRow("text up to the first NUL")
            << QByteArray("\"V\"=hex(1):41,00,42,00") << "V" << false << false << "A";
        QTest::newRow("text from REG_EXPAND_SZ")
            << QByteArray("\"V\"=hex(2):41,42,00") << "V" << false << false << "AB";
        // Each byte that code page 932 cannot map becomes one replacement character.
        QTest::newRow("text with bytes outside the code page")
            << QByteArray("\"V\"=\"A\x80\x85\x40\xff\x82\"") << "V" << false << false
            << "A" + QString(4, QChar::ReplacementCharacter);
        QTest::newRow("text with unterminated quote")
            << QByteArray("\"V\"=\"abc") << "V" << false << true << "";
        // Value names are matched without regard to case.
        QTest::newRow("text in other case of the name") << sz << "v" << false << false << "12";
    }

    void reads()
    {
        QFETCH(QByteArray, values);
        QFETCH(QString, name);
        QFETCH(bool, integer);
        QFETCH(bool, fails);
        QFETCH(QString, result);

        QVERIFY(writeFile(path(), hiveWith(values)));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QString got;
        bool failed = false;
        try {
            // got stays empty when the read throws, so failing rows expect an empty result.
            got = integer ? QString::number(registry.ReadInteger(name)) : registry.ReadString(name);
        } catch (const ERegistryException &) {
            failed = true;
        }
        QCOMPARE(failed, fails);
        QCOMPARE(got, result);
    }

    // Damaged files: no crash, the key opens only where its header was found,
    // and the save keeps a copy of a damaged file before replacing it.
    void damagedFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("backup");

        const QByteArray key = toCp932(Header) + "\r\n\"A\"=\"x\"\r\n";
        QByteArray garbage;
        // A fixed byte pattern, so every run tests the same content.
        for (int i = 0; i < 4096; ++i)
            garbage.append(char((i * 7919 + 13) % 256));
        // kind picks the setup: "missing" writes nothing, "file" writes content, "huge" and
        // "directory" are built in damagedFiles().
        QTest::newRow("missing") << "missing" << QByteArray() << false << false;
        QTest::newRow("empty") << "file" << QByteArray() << false << false;
        QTest::newRow("binary garbage") << "file" << garbage << false << true;
        QTest::newRow("garbage with a key header")
            << "file" << garbage + "\n" + key << true << true;
        QTest::newRow("no REGEDIT4 line") << "file" << key << true << true;
        QTest::newRow("value before any key")
            << "file"
            << "REGEDIT4\r\n\"A\"=\"x\"\r\n" + key << true << true;
        // Files with LF line ends and files with a value that cannot be read are not counted as
        // damaged: no backup.
        QTest::newRow("LF line ends")
            << "file"
            << "REGEDIT4\n\n" + QByteArray(key).replace("\r\n", "\n") << true << false;
        QTest::newRow("unreadable value")
            << "file" << hiveWith("\"A\"=\"x\"\r\n\"B\"=dword:zz") << true << false;
        // A later "[-...]" line removes the key, so it does not open; the file is not backed up
        // either.
        QTest::newRow("key deleted")
            << "file"
            << "REGEDIT4\r\n\r\n" + key + "\r\n[-" + toCp932(Header).mid(1) + "\r\n"
            << false << false;
        QTest::newRow("larger than the limit") << "huge" << QByteArray() << false << true;
        QTest::newRow("a directory") << "directory" << QByteArray() << false << false;
    }

    void damagedFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QFETCH(bool, backup);

        if (kind == "file")
            QVERIFY(writeFile(path(), content));
        if (kind == "huge") {
            // A valid hive is written and then grown past MaxHiveFileSize with the zero bytes that
            // resize adds.
            content = hiveWith("\"A\"=\"x\"");
            QFile file(path());
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
            QVERIFY(file.resize(platform::MaxHiveFileSize + 1));
            file.close();
            // Read back so the backup comparison below uses the whole enlarged file.
            content = readFile(path());
        }
        if (kind == "directory")
            QVERIFY(QDir().mkpath(path()));

        TRegistry registry;
        QCOMPARE(registry.OpenKey(Key, false), opens);
        if (opens)
            QCOMPARE(registry.ReadString("A"), QStringLiteral("x"));
        // Opening for reading neither changes the file nor creates it.
        QCOMPARE(readFile(path()), content); // reading changes nothing
        QCOMPARE(QFile::exists(path()), kind != "missing");

        // Opening for writing fails only where the path is a directory.
        QCOMPARE(registry.OpenKey(Key, true), kind != "directory");
        if (kind == "directory") {
            QVERIFY(QFileInfo(path()).isDir());
            return;
        }
        registry.WriteInteger("New", 7);
        registry.CloseKey();
        QVERIFY(!registry.lastSaveFailed());
        QCOMPARE(QFile::exists(path() + ".bak"), backup);
        // The backup holds the file as it was before the save.
        if (backup)
            QVERIFY(readFile(path() + ".bak") == content);
        if (kind == "file" && opens)
            QVERIFY(readFile(path()).contains("\"A\"=\"x\"\r\n"));
        // The unreadable line is kept as written.
        if (QTest::currentDataTag() == QByteArray("unreadable value"))
            QVERIFY(readFile(path()).contains("\"B\"=dword:zz\r\n"));
        // Whatever the file was, the save writes a REGEDIT4 file.
        QVERIFY(readFile(path()).startsWith("REGEDIT4\r\n\r\n"));
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("New"), 7);
    }

    // Records brought from Windows: the registry editor's Unicode export, in
    // the encodings it can come in, and damaged ones. Every text comes
    // through as Windows held it; the next save writes the whole file as
    // REGEDIT4 in code page 932 and keeps a copy of a damaged one.
    void unicodeExports_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("backup");

        // In a Unicode export, expandable and multi-string values are lists of UTF-16 bytes;
        // hexLine breaks them as the export does.
        const QString body =
            "\n" + Header +
            QStringLiteral("\n"
                           "@=\"TORVAデータ．解析不可(笑)\"\n"
                           "\"Mts0\"=dword:00003e81\n"
                           "\"Mts1\"=dword:00000190\n"
                           "\"Mts2\"=dword:00000003\n"
                           "\"Name0\"=\"ソ能表\\\\\\\"ｵｶﾏ\\\"\uFF5E①\"\n") +
            hexLine("\"Name1\"=hex(2):", utf16(QStringLiteral("%USERNAME%の剣\\") + QChar(0))) +
            QStringLiteral(
                "\"Name2\"=\"\"\n"
                "\"Td0\"=\"2001/3/5  9:07:03\"\n"
                "\"Td1\"=\"2001/3/6  10:00:00\"\n"
                "\"Td2\"=\"2001/3/7  23:59:59\"\n"
                "\"ESU\"=dword:00000002\n"
                "\"II\"=dword:00000003\n"
                "\"EKKUSU\"=dword:00000001\n"
                "\"uwf\"=dword:00000014\n"
                "\n"
                "[HKEY_CURRENT_USER\\Software\\Marrowind\\TORVA\\CurrentVersion\\Other]\n") +
            hexLine("\"List\"=hex(7):", utf16(QStringLiteral("ａ") + QChar(0) +
                                              QStringLiteral("ソ") + QChar(0) + QChar(0))) +
            hexLine("\"Env\"=hex(2):", utf16(QStringLiteral("%TEMP%\\ソ") + QChar(0))) +
            QStringLiteral("\"Blob\"=hex:00,ff,5c,22\n"
                           "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\n"
                           "\"Yen\"=\"100\u00A5 \U0001F600\"\n"
                           "\n");
        const QString header = QStringLiteral("Windows Registry Editor Version 5.00\n");
        QString lf = header + body;
        lf.replace(u'\n', QStringLiteral("\r\n"));
        // The same text with CRLF line ends, as UTF-8 instead of UTF-16.
        const QByteArray utf8 = lf.toUtf8();

        QTest::newRow("UTF-16LE with a byte-order mark")
            << utf16Export(header + body) << true << false;
        QTest::newRow("UTF-8 with a byte-order mark") << "\xef\xbb\xbf" + utf8 << true << false;
        QTest::newRow("UTF-8") << utf8 << true << false;
        QTest::newRow("UTF-16LE, LF line ends")
            << utf16Export(header + body).replace(QByteArray("\r\0", 2), QByteArray()) << true
            << false;
        // A trailing odd byte still lets the file be read, but counts as damaged and is backed up.
        QTest::newRow("odd byte count") << utf16Export(header + body) + '\n' << true << true;
        QTest::newRow("byte-order mark before REGEDIT4")
            << utf16Export("REGEDIT4\n" + body) << true << true;
        QTest::newRow("wrong first line")
            << utf16Export("Windows Registry Editor Version 4.00\n" + body) << true << true;
        QTest::newRow("bytes that are no UTF-8")
            << QByteArray(utf8).replace("[HKEY", ";\xff\xfe\r\n[HKEY") << true << true;
        QTest::newRow("lone surrogate")
            << utf16Export(header + "; " + QChar(0xD800) + "\n" + body) << true << true;
        QByteArray noMark = utf16Export(header + body).mid(2);
        // Without a byte-order mark the UTF-16 text is not recognised, so the key is not found.
        QTest::newRow("UTF-16LE without a byte-order mark") << noMark << false << true;
    }

    void unicodeExports()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, opens);
        QFETCH(bool, backup);

        const ValueTable table = {
            {"Mts0", 16001},
            {"Mts1", 400},
            {"Mts2", 3},
            {"Name0", QStringLiteral("ソ能表\\\"ｵｶﾏ\"\uFF5E①")},
            {"Name1", QStringLiteral("%USERNAME%の剣\\")},
            {"Name2", QString()},
            {"Td0", QStringLiteral("2001/3/5  9:07:03")},
            {"Td1", QStringLiteral("2001/3/6  10:00:00")},
            {"Td2", QStringLiteral("2001/3/7  23:59:59")},
            {"ESU", 2},
            {"II", 3},
            {"EKKUSU", 1},
            {"uwf", 20},
            {QString(), QStringLiteral("TORVAデータ．解析不可(笑)")},
        };
        QVERIFY(writeFile(path(), content));
        {
            TRegistry registry;
            QCOMPARE(registry.OpenKey(Key, false), opens);
            if (opens) {
                for (const auto &[name, value] : table) {
                    if (value.typeId() == QMetaType::Int)
                        QCOMPARE(registry.ReadInteger(name), value.toInt());
                    else
                        QCOMPARE(registry.ReadString(name), value.toString());
                }
                // A path without a leading backslash opens a key below the one open, here the game
                // key's "Other".
                QVERIFY(registry.OpenKey("Other", false));
                // Characters without a code page 932 form read as "?": the yen sign and the
                // character beyond the BMP, a surrogate pair, each become a single "?".
                QCOMPARE(registry.ReadString("Yen"), QStringLiteral("100? ?"));
                // The export's UTF-16 expandable value is read as text up to its NUL.
                QCOMPARE(registry.ReadString("Env"), QStringLiteral("%TEMP%\\ソ"));
            }
            QCOMPARE(readFile(path()), content); // reading changes nothing
        }

        // The save as the game makes it: the whole table, as it was read.
        QVERIFY(saveTable(table));
        QCOMPARE(QFile::exists(path() + ".bak"), backup);
        if (backup)
            QVERIFY(readFile(path() + ".bak") == content);
        const QByteArray saved = readFile(path());
        QVERIFY(saved.startsWith("REGEDIT4\r\n\r\n"));
        if (!opens)
            return;
        // The saved file converts the UTF-16 hex(2) and hex(7) lists to code page 932 bytes.
        // Example: "%TEMP%\ソ" and its NUL become 25,54,45,4d,50,25,5c,83,5c,00; Name1 becomes a
        // quoted text with its backslash escaped.
        const QByteArray expected =
            regText("REGEDIT4\n\n" + Header +
                    QStringLiteral(
                        "\n"
                        "@=\"TORVAデータ．解析不可(笑)\"\n"
                        "\"Mts0\"=dword:00003e81\n"
                        "\"Mts1\"=dword:00000190\n"
                        "\"Mts2\"=dword:00000003\n"
                        "\"Name0\"=\"ソ能表\\\\\\\"ｵｶﾏ\\\"\uFF5E①\"\n"
                        "\"Name1\"=\"%USERNAME%の剣\\\\\"\n"
                        "\"Name2\"=\"\"\n"
                        "\"Td0\"=\"2001/3/5  9:07:03\"\n"
                        "\"Td1\"=\"2001/3/6  10:00:00\"\n"
                        "\"Td2\"=\"2001/3/7  23:59:59\"\n"
                        "\"ESU\"=dword:00000002\n"
                        "\"II\"=dword:00000003\n"
                        "\"EKKUSU\"=dword:00000001\n"
                        "\"uwf\"=dword:00000014\n"
                        "\n"
                        "[HKEY_CURRENT_USER\\Software\\Marrowind\\TORVA\\CurrentVersion\\Other]\n"
                        "\"List\"=hex(7):82,81,00,83,5c,00,00\n"
                        "\"Env\"=hex(2):25,54,45,4d,50,25,5c,83,5c,00\n"
                        "\"Blob\"=hex:00,ff,5c,22\n"
                        "\"Quad\"=hex(b):01,00,00,00,00,00,00,00\n"
                        "\"Yen\"=\"100? ?\"\n"
                        "\n"));
        QCOMPARE(fromCp932(saved), fromCp932(expected));
        QCOMPARE(saved, expected);

        // Saved once, the file is the game's own: a save leaves no copy.
        QFile::remove(path() + ".bak");
        // The file is now the game's own code page 932 file, so this second save makes no backup.
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, true));
        QCOMPARE(registry.ReadString("Name0"), table[3].second.toString());
        // Mts2 is written with the value it already has, so the file must come out byte for byte
        // as before.
        registry.WriteInteger("Mts2", 3);
        registry.CloseKey();
        QVERIFY(!QFile::exists(path() + ".bak"));
        QCOMPARE(readFile(path()), expected);
    }

    // What another program wrote between the open and the close stays.
    void saveKeepsWhatOthersWroteMeanwhile()
    {
        QVERIFY(writeFile(path(), hiveWith("\"Mts0\"=dword:00000001")));
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, true));
        registry.WriteInteger("Mts0", 5);
        // Between OpenKey and CloseKey, the file gains a value in the game's key and a new key.
        QVERIFY(writeFile(path(), hiveWith("\"Mts0\"=dword:00000001\r\n\"Other\"=\"o\"") +
                                      "[HKEY_CURRENT_USER\\Software\\New]\r\n\"N\"=\"n\"\r\n\r\n"));
        registry.CloseKey();
        // Only the value written through the registry changes; the rest comes from the file as it
        // was at close, not at open.
        QCOMPARE(readFile(path()), hiveWith("\"Mts0\"=dword:00000005\r\n\"Other\"=\"o\"") +
                                       "[HKEY_CURRENT_USER\\Software\\New]\r\n\"N\"=\"n\"\r\n\r\n");
    }

    // A save that cannot be completed leaves the old file as it was.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("read-only folder") << "read-only folder";
        QTest::newRow("disk full") << "disk full";
        QTest::newRow("target became a directory") << "directory";
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(QString, obstacle);
        // An effective user id of 0 ignores folder permissions, so the save would succeed.
        if (obstacle == "read-only folder" && geteuid() == 0)
            QSKIP("root writes into read-only folders");
        // A subfolder whose permissions can be changed without touching the temporary folder.
        const QString folder = folder_->path() + "/TORVA";
        platform::services().registryFile = folder + "/HKCU.reg";
        QVERIFY(QDir().mkpath(folder));
        const QByteArray old = hiveWith("\"Mts0\"=dword:00000001");
        QVERIFY(writeFile(path(), old));

        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, true));
        // A 4096-character value makes the new file larger than the old size plus 100 bytes used
        // in the "disk full" case.
        registry.WriteString("Name0", QString(4096, u'x'));
        const QFile::Permissions permissions = QFile::permissions(folder);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        // Ignored so that going over the file size limit fails the write instead of ending the
        // process.
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        if (obstacle == "read-only folder") {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else if (obstacle == "disk full") {
            rlimit small = limit;
            small.rlim_cur = old.size() + 100;
            QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        } else {
            // The file is replaced by a directory after the key was opened.
            QVERIFY(QFile::remove(path()));
            QVERIFY(QDir().mkpath(path()));
        }
        registry.CloseKey();
        // Limit, signal and permissions are restored before any check, since a failing check
        // returns at once.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldSignal);
        QFile::setPermissions(folder, permissions);

        QVERIFY(registry.lastSaveFailed());
        const QStringList files = QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        // Only the original file is there: no temporary file and no backup.
        QCOMPARE(files, QStringList{"HKCU.reg"}); // no temporary file left behind
        if (obstacle == "directory")
            QVERIFY(QFileInfo(path()).isDir());
        else
            QCOMPARE(readFile(path()), old);
    }

    void defaultFile_data()
    {
        QTest::addColumn<QByteArray>("xdgConfigHome");
        QTest::addColumn<QByteArray>("home");
        QTest::addColumn<QString>("file");

        const passwd *account = getpwuid(getuid());
        // Expected for the last row, where both variables are empty.
        const QString accountHome = account ? QString::fromLocal8Bit(account->pw_dir) : QString();
        QTest::newRow("XDG_CONFIG_HOME")
            << QByteArray("/x/cfg") << QByteArray("/home/h") << "/x/cfg/TORVA/HKCU.reg";
        QTest::newRow("HOME") << QByteArray() << QByteArray("/home/h")
                              << "/home/h/.config/TORVA/HKCU.reg";
        // A relative XDG_CONFIG_HOME is ignored and HOME is used.
        QTest::newRow("relative XDG_CONFIG_HOME ignored")
            << QByteArray("cfg") << QByteArray("/home/h") << "/home/h/.config/TORVA/HKCU.reg";
        QTest::newRow("neither: the account's home")
            << QByteArray() << QByteArray() << accountHome + "/.config/TORVA/HKCU.reg";
    }

    void defaultFile()
    {
        QFETCH(QByteArray, xdgConfigHome);
        QFETCH(QByteArray, home);
        QFETCH(QString, file);

        const QByteArray oldXdg = qgetenv("XDG_CONFIG_HOME");
        const QByteArray oldHome = qgetenv("HOME");
        // qputenv with an empty value sets the variable to an empty string, which the "neither"
        // row expects to be treated like an unset one.
        qputenv("XDG_CONFIG_HOME", xdgConfigHome);
        qputenv("HOME", home);
        const QString got = platform::defaultRegistryFile();
        // Restored before the comparison, so a failure does not leave the test process with
        // changed variables.
        qputenv("XDG_CONFIG_HOME", oldXdg);
        qputenv("HOME", oldHome);
        QCOMPARE(got, file);
    }

private:
    QString path() const { return platform::services().registryFile; }

    // Owns the folder of the current test; replaced in init(), which deletes the previous one.
    std::unique_ptr<QTemporaryDir> folder_;
    QString savedFile_;
};

TORVA_TEST_MAIN(TestRegistry)
#include "test_registry.moc"
