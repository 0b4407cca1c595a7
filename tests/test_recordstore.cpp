// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record table in the registry: loading it at the first showing from
// files as the game, an older run or a hand edit left them, and saving it at
// close.
#include "game/torva1.h"
#include "platform/cp932.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>

#include <csignal>
#include <cstdio>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Key is the game's key below HKEY_CURRENT_USER, in the form TRegistry::OpenKey takes; Header is
// the same key as the bracketed section line of the file.
const QString Key = QStringLiteral("\\Software\\Marrowind\\TORVA\\CurrentVersion");
const QString Header =
    QStringLiteral("[HKEY_CURRENT_USER\\Software\\Marrowind\\TORVA\\CurrentVersion]");

// Expected when the file holds no game key at all; load() checks that it comes with the caption
// "TORVA" and the exclamation icon.
const QString FirstRun = QStringLiteral(
    "TORVA.DOC は読みましたか?\n\nTORVA は、それを読んでから実行することをお勧めします。\n");
// Expected once the key exists but one of its values cannot be read; load() checks it comes with
// ReadErrorCaption and the error icon.
const QString ReadError =
    QStringLiteral("レジストリの読み込みに失敗しました。\n一度、このまま終了してください。");
const QString ReadErrorCaption = QStringLiteral("TORVA 実行時エラー");

// Registry file text: CRLF line ends, code page 932.
QByteArray regText(const QString &text)
{
    QString crlf = text;
    // Only bare "\n" may be passed in: a "\r\n" would come out as "\r\r\n".
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    return platform::toCp932(crlf);
}

// A file whose game key holds these value lines.
QByteArray hive(const QString &valueLines)
{
    // The value lines follow the header directly, so hive("") is a key with no values, which the
    // "key without values" row expects to be a read error rather than a first run.
    return regText("REGEDIT4\n\n" + Header + "\n" + valueLines + "\n");
}

// The same as the registry editor's Unicode export writes it on Windows:
// UTF-16LE with a byte-order mark.
QByteArray windowsExport(const QString &valueLines)
{
    QString text = "Windows Registry Editor Version 5.00\n\n" + Header + "\n" + valueLines + "\n";
    text.replace(u'\n', QStringLiteral("\r\n"));
    // FF FE is the UTF-16LE byte-order mark; each QChar then goes low byte first, so "A" (0x0041)
    // becomes 41 00.
    QByteArray out = "\xff\xfe";
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xff));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

QString dword(const QString &name, int value)
{
    // Eight zero-padded lower-case hex digits; the quint32 cast writes negatives as two's
    // complement, so 16001 gives dword:00003e81 and -1 gives dword:ffffffff.
    return QStringLiteral("\"%1\"=dword:%2\n").arg(name).arg(quint32(value), 8, 16, QChar('0'));
}

// Lengths, names and dates as an older run wrote them.
QString lengthsToDates(int m0, int m1, int m2)
{
    // Writes no sex values, so a file of this alone stops the load after Td2; the dates keep two
    // blanks before a one-digit hour.
    return dword("Mts0", m0) + dword("Mts1", m1) + dword("Mts2", m2) +
           "\"Name0\"=\"太郎\"\n\"Name1\"=\"花子\"\n\"Name2\"=\"ｶｵﾙ\"\n"
           "\"Td0\"=\"2001/3/5  9:07:03\"\n\"Td1\"=\"2001/3/6  10:00:00\"\n"
           "\"Td2\"=\"2001/3/7  23:59:59\"\n";
}

QString sexes()
{
    // table() lists these in the order ESU, II, EKKUSU, so this gives "2 3 1".
    return dword("ESU", 2) + dword("II", 3) + dword("EKKUSU", 1);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file compares equal to an empty
    // column in load().
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY returns from this void helper on failure, so the test function carries on after it;
    // the failure is still recorded.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString registryFile()
{
    return platform::services().registryFile;
}

// "1000 800 600 | a b c | d e f | 2 3 1" for the table in Form1.
QString table()
{
    QStringList lengths, sexCodes;
    for (int i = 0; i < 3; ++i) {
        lengths << QString::number(Form1->RecordLength[i]);
        sexCodes << QString::number(Form1->RecordSex[i]);
    }
    // Empty names or dates leave runs of blanks: three empty names give "" + " " + "" + " " + "",
    // so a cleared table reads "0 0 0 |    |    | 0 0 0".
    return lengths.join(' ') + " | " +
           QStringList(std::begin(Form1->RecordName), std::end(Form1->RecordName)).join(' ') +
           " | " +
           QStringList(std::begin(Form1->RecordDate), std::end(Form1->RecordDate)).join(' ') +
           " | " + sexCodes.join(' ');
}

} // namespace

class TestRecordStore : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { testsupport::createForms(); }

    void init()
    {
        testsupport::startWithoutRecords();
        // Every row starts from a zeroed table with the panel and check box hidden, so the
        // visibility checks see only what loadRecords itself turned on.
        clearTable();
    }

private:
    static void clearTable()
    {
        for (int i = 0; i < 3; ++i) {
            Form1->RecordLength[i] = 0;
            Form1->RecordSex[i] = 0;
            Form1->RecordName[i].clear();
            Form1->RecordDate[i].clear();
        }
        // 10 is the limit the rest of this file treats as the usual one;
        // timeLimitIsWrittenOnlyWhenChanged relies on it not being stored.
        Form1->TimeLimit = 10;
        Form1->Panel3->Hide();
        Form1->CheckBox1->Hide();
    }

private Q_SLOTS:

    void load_data()
    {
        // An empty file column means no file is written; readFile then gives empty bytes for the
        // closing comparison.
        QTest::addColumn<QByteArray>("file"); // none when empty
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("loaded");
        // ranking is whether Panel3 ends up visible, sfc whether CheckBox1 does.
        QTest::addColumn<bool>("ranking");
        QTest::addColumn<bool>("sfc");

        const QString dates = "2001/3/5  9:07:03 2001/3/6  10:00:00 2001/3/7  23:59:59";
        const QString names = "太郎 花子 ｶｵﾙ";
        const QString empty = "0 0 0 |    |    | 0 0 0";

        QTest::newRow("no file") << QByteArray() << QStringList{FirstRun} << empty << false
                                 << false;
        QTest::newRow("other keys only")
            << regText(
                   "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Mts0\"=dword:00000005\n")
            << QStringList{FirstRun} << empty << false << false;
        QTest::newRow("key without values")
            << hive("") << QStringList{ReadError} << empty << false << false;
        // Loading keeps what it read before the failing value: lengths, names and dates arrive,
        // sexes stay 0 and the panel still shows.
        QTest::newRow("up to Td2 only")
            << hive(lengthsToDates(1000, 800, 600)) << QStringList{ReadError}
            << "1000 800 600 | " + names + " | " + dates + " | 0 0 0" << true << false;
        QTest::newRow("complete") << hive(lengthsToDates(1000, 800, 600) + sexes()) << QStringList()
                                  << "1000 800 600 | " + names + " | " + dates + " | 2 3 1" << true
                                  << false;
        QTest::newRow("brought from Windows")
            << windowsExport(lengthsToDates(16001, 800, 600) + sexes()) << QStringList()
            << "16001 800 600 | " + names + " | " + dates + " | 2 3 1" << true << true;
        QTest::newRow("brought from Windows, the key without values")
            << windowsExport("") << QStringList{ReadError} << empty << false << false;
        // 100, 200, 50 does not descend, so all three lengths are zeroed and the panel stays
        // hidden, while names, dates and sexes load.
        QTest::newRow("out of order: lengths zeroed, the rest kept")
            << hive(lengthsToDates(100, 200, 50) + sexes()) << QStringList()
            << "0 0 0 | " + names + " | " + dates + " | 2 3 1" << false << false;
        // Order is checked as not increasing: equal lengths count as in order.
        QTest::newRow("equal lengths pass")
            << hive(lengthsToDates(300, 300, 300) + sexes()) << QStringList()
            << "300 300 300 | " + names + " | " + dates + " | 2 3 1" << true << false;
        // These two rows put the threshold for CheckBox1 between 16000 and 16001 in the first
        // length.
        QTest::newRow("16000 shows RANKING only")
            << hive(lengthsToDates(16000, 0, 0) + sexes()) << QStringList()
            << "16000 0 0 | " + names + " | " + dates + " | 2 3 1" << true << false;
        QTest::newRow("16001 shows the SFC mode too")
            << hive(lengthsToDates(16001, 0, 0) + sexes()) << QStringList()
            << "16001 0 0 | " + names + " | " + dates + " | 2 3 1" << true << true;
        QTest::newRow("zero-length and missing names read as empty")
            << hive(dword("Mts0", 5) + dword("Mts1", 0) + dword("Mts2", 0) +
                    "\"Name0\"=\"\"\n\"Td0\"=\"d\"\n" + sexes())
            << QStringList() << "5 0 0 |    | d   | 2 3 1" << true << false;
        // A text value ends at its first NUL: hex(1):42,00,43 reads as "B" and hex(2):41,00 as
        // "A".
        QTest::newRow("expandable text and a NUL inside")
            << hive(dword("Mts0", 5) + dword("Mts1", 0) + dword("Mts2", 0) +
                    "\"Name0\"=hex(2):41,00\n\"Name1\"=hex(1):42,00,43\n" + sexes())
            << QStringList() << "5 0 0 | A B  |    | 2 3 1" << true << false;
        QTest::newRow("length as text fails at once")
            << hive("\"Mts0\"=\"100\"\n") << QStringList{ReadError} << empty << false << false;
        // A REG_DWORD of five bytes fails; the 7 already read into Mts0 stays, and 7 0 0 is in
        // order, so the panel shows.
        QTest::newRow("length of five bytes")
            << hive(dword("Mts0", 7) + "\"Mts1\"=hex(4):01,00,00,00,00\n") << QStringList{ReadError}
            << "7 0 0 |    |    | 0 0 0" << true << false;
        QTest::newRow("name as a number")
            << hive(dword("Mts0", 9) + dword("Mts1", 8) + dword("Mts2", 7) + dword("Name0", 1))
            << QStringList{ReadError} << "9 8 7 |    |    | 0 0 0" << true << false;
        QTest::newRow("garbage value line")
            << hive(dword("Mts0", 9) + "\"Mts1\"=dword:zz\n" + dword("Mts2", 7))
            << QStringList{ReadError} << "9 0 0 |    |    | 0 0 0" << true << false;
        // A file with no readable key is treated as a first run, not as a read error.
        QTest::newRow("garbage file") << QByteArray("\x01\x02 this is no registry file\xff\r\n")
                                      << QStringList{FirstRun} << empty << false << false;
        // Each byte that code page 932 cannot map becomes one U+FFFD; the rest of the line still
        // loads.
        QTest::newRow("bytes outside code page 932 in a name")
            << hive(dword("Mts0", 5) + dword("Mts1", 0) + dword("Mts2", 0)) +
                   QByteArray("\"Name0\"=\"a\xff\x81 b\"\r\n") + regText(sexes())
            << QStringList() << "5 0 0 | a\uFFFD\uFFFD b   |    | 2 3 1" << true << false;
    }

    void load()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, messages);
        QFETCH(QString, loaded);
        QFETCH(bool, ranking);
        QFETCH(bool, sfc);
        if (!file.isEmpty())
            writeFile(registryFile(), file);

        Form1->loadRecords();

        QCOMPARE(testsupport::fakes().messages.texts(), messages);
        // The caption and icon are checked for each message shown, since the texts alone do not
        // tell the two kinds of box apart.
        for (const platform::ShownMessage &message : testsupport::fakes().messages.shown) {
            if (message.text == FirstRun) {
                QCOMPARE(message.caption, QStringLiteral("TORVA"));
                QCOMPARE(message.flags, unsigned(platform::MB_ICONEXCLAMATION));
            } else {
                QCOMPARE(message.caption, ReadErrorCaption);
                QCOMPARE(message.flags, unsigned(platform::MB_ICONERROR));
            }
        }
        QCOMPARE(table(), loaded);
        QCOMPARE(Form1->Panel3->Visible(), ranking);
        QCOMPARE(Form1->CheckBox1->Visible(), sfc);
        // Loading never writes.
        QCOMPARE(readFile(registryFile()), file);
    }

    // The first run shows its message until a close has created the key,
    // which then holds the whole empty table.
    void firstRunThenCloseWritesACompleteKey()
    {
        // With no file, the load shows the first-run message; the save after it must then write
        // the whole empty table.
        Form1->loadRecords();
        QCOMPARE(testsupport::fakes().messages.texts(), QStringList{FirstRun});
        Form1->saveRecords();

        const QString names[] = {"Mts0", "Mts1", "Mts2", "ESU", "II", "EKKUSU"};
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        for (const QString &name : names)
            QCOMPARE(registry.ReadInteger(name), 0);
        for (const char *name : {"Name0", "Name1", "Name2", "Td0", "Td1", "Td2"}) {
            QVERIFY(registry.ValueExists(name));
            QCOMPARE(registry.ReadString(name), QString());
        }
        // The empty name is the key's default value, written with fixed text on each save.
        QCOMPARE(registry.ReadString(""), QStringLiteral("TORVAデータ．解析不可(笑)"));
        // No "uwf" is written while TimeLimit is the usual 10 set by clearTable.
        QVERIFY(!registry.ValueExists("uwf"));
        registry.CloseKey();
        // An empty string is written as a quoted empty text, not left out.
        QVERIFY(readFile(registryFile()).contains("\"Name2\"=\"\"\r\n"));

        // Messages are cleared so the check below counts only what the second load shows.
        testsupport::fakes().clear();
        Form1->loadRecords();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 0);
    }

    // A read error is repaired by the next close.
    void closeAfterAReadErrorCompletesTheKey()
    {
        // A hive with no sex values: the load reports ReadError after having read lengths, names
        // and dates.
        writeFile(registryFile(), hive(lengthsToDates(1000, 800, 600)));
        Form1->loadRecords();
        QCOMPARE(testsupport::fakes().messages.texts(), QStringList{ReadError});
        // The save writes the whole table, including the missing sex values, so the next load
        // finds every value and the earlier lengths and names survive.
        Form1->saveRecords();
        testsupport::fakes().clear();
        Form1->loadRecords();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 0);
        QCOMPARE(Form1->RecordLength[2], 600);
        QCOMPARE(Form1->RecordName[1], QStringLiteral("花子"));
    }

    void roundTripKeepsOtherKeysAndValues()
    {
        // The game's key holds a value of its own ("Extra"), and another program's key comes
        // before it; both must outlast the save.
        writeFile(
            registryFile(),
            regText("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Other]\n\"Keep\"=\"そのまま\"\n\n" +
                    Header + "\n\"Extra\"=dword:0000002a\n" + dword("Mts0", 1) + "\n"));
        const QString names[] = {"山田太郎", "ﾎｹﾞ～", ""};
        const QString dates[] = {"2001/3/5  9:07:03", "2010/12/31  23:59:59", ""};
        // 16001, 777, 0 is in order and its first length is above 16000, so the reload must show
        // both the panel and the check box.
        const int lengths[] = {16001, 777, 0};
        const int sexCodes[] = {3, 1, 0};
        for (int i = 0; i < 3; ++i) {
            Form1->RecordLength[i] = lengths[i];
            Form1->RecordName[i] = names[i];
            Form1->RecordDate[i] = dates[i];
            Form1->RecordSex[i] = sexCodes[i];
        }
        const QString saved = table();
        Form1->saveRecords();
        // Cleared so that everything compared below comes from the load.
        clearTable();

        Form1->loadRecords();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 0);
        QCOMPARE(table(), saved);
        QVERIFY(Form1->Panel3->Visible());
        QVERIFY(Form1->CheckBox1->Visible());
        TRegistry registry;
        // The same TRegistry object opens one key after another.
        QVERIFY(registry.OpenKey("\\Software\\Other", false));
        QCOMPARE(registry.ReadString("Keep"), QStringLiteral("そのまま"));
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("Extra"), 42);
    }

    // "/TimeToWin 20" is stored at close as "uwf" and stays there when a
    // later run closes with the usual time limit.
    void timeLimitIsWrittenOnlyWhenChanged()
    {
        // The command line is put back straight after FormShow so later calls to it see only the
        // program name.
        platform::setCommandLine({"torva", "/TimeToWin", "20"});
        Form1->FormShow();
        platform::setCommandLine({"torva"});
        QCOMPARE(Form1->TimeLimit, 20);
        Form1->FormClose();
        // -1 marks a key that could not be opened, apart from any stored limit.
        auto uwf = [] {
            TRegistry registry;
            return registry.OpenKey(Key, false) ? registry.ReadInteger("uwf") : -1;
        };
        QCOMPARE(uwf(), 20);

        Form1->TimeLimit = 10;
        Form1->RecordLength[0] = 5;
        // A save with the usual limit of 10 does not write "uwf", so the 20 stored earlier remains
        // while Mts0 is updated.
        Form1->saveRecords();
        QCOMPARE(uwf(), 20);
        TRegistry registry;
        QVERIFY(registry.OpenKey(Key, false));
        QCOMPARE(registry.ReadInteger("Mts0"), 5);
    }

    // A file that cannot be written stays as it was; the player is told on
    // standard error, not with a message box.
    void failedSaveKeepsTheOldFile_data()
    {
        QTest::addColumn<bool>("fileIsAFolder");
        QTest::newRow("disk full") << false;
        QTest::newRow("the file is a folder") << true;
    }

    void failedSaveKeepsTheOldFile()
    {
        QFETCH(bool, fileIsAFolder);
        const QByteArray old = hive(dword("Mts0", 1));
        // In this row the registry file's path is a directory, so the save cannot replace it.
        if (fileIsAFolder)
            QVERIFY(QDir().mkpath(registryFile()));
        else
            writeFile(registryFile(), old);
        // A 4096-character name makes the new file far larger than the size limit set below.
        Form1->RecordName[0] = QString(4096, u'x');

        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = limit;
        // Writes beyond the old file's size plus 100 bytes fail; SIGXFSZ is ignored so the write
        // returns an error instead of ending the process.
        small.rlim_cur = old.size() + 100;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString said;
        {
            testsupport::StderrCapture capture;
            Form1->saveRecords();
            said = capture.text();
        }
        // The limit and the signal handler are restored before any check, since a failing QCOMPARE
        // returns at once and would leave them in force.
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, oldSignal);

        QCOMPARE(testsupport::fakes().messages.shown.size(), 0);
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains("not saved"), qPrintable(said));
        if (fileIsAFolder) {
            QVERIFY(QFileInfo(registryFile()).isDir());
            // The folder is removed so the tests that follow find a plain path again.
            QVERIFY(QDir().rmdir(registryFile()));
        } else {
            QCOMPARE(readFile(registryFile()), old);
        }
    }
};

TORVA_TEST_MAIN(TestRecordStore)
#include "test_recordstore.moc"
