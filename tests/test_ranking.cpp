// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The ranking at the end of a round: the messages in their order, where the
// result enters the table, and the unlocking of the SFC mode.
#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "game/torva1.h"
#include "platform/registry.h"
#include "story/torva2.h"
#include "support/testsupport.h"

namespace {

// "text / caption / flags" for each message box shown, in order.
QStringList messages()
{
    // Collects every box recorded by the fake message service since the test began, in the order
    // they were shown.
    QStringList shown;
    for (const platform::ShownMessage &message : testsupport::fakes().messages.shown)
        shown
            << QStringLiteral("%1 / %2 / %3").arg(message.text, message.caption).arg(message.flags);
    return shown;
}

// The list must hold at least three lengths. A zero length makes an empty slot, with no name, no
// date and sex code 0. Any other length fills the slot with name A, B or C, the date "d" plus that
// name, and sex code 2.
void setLengths(const QList<int> &lengths)
{
    const QString names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        Form1->RecordLength[i] = lengths[i];
        Form1->RecordName[i] = lengths[i] ? names[i] : QString();
        Form1->RecordDate[i] = lengths[i] ? "d" + names[i] : QString();
        Form1->RecordSex[i] = lengths[i] ? 2 : 0;
    }
}

// "1200 N, 1000 A, 800 B": lengths and names, best first.
QString table()
{
    // An empty slot prints as a "0" followed by a blank and an empty name. That is why the
    // expected tables end in "0 ".
    QStringList parts;
    for (int i = 0; i < 3; ++i)
        parts << QStringLiteral("%1 %2").arg(Form1->RecordLength[i]).arg(Form1->RecordName[i]);
    return parts.join(QStringLiteral(", "));
}

// The caption and flags shared by the ranking message and the unlock message, in the form
// messages() writes them.
const QString Info = QStringLiteral(" / TORVA / 64");

// The table in the records file, as table() shows it, or "no file".
QString tableOnDisk()
{
    // "no file" means nothing was ever saved. "no key" means a file exists but lacks the game's
    // key, which keeps the two outcomes apart.
    if (!QFile::exists(testsupport::recordsFile()))
        return QStringLiteral("no file");
    TRegistry registry;
    if (!registry.OpenKey(QStringLiteral("\\Software\\Marrowind\\TORVA\\CurrentVersion"), false))
        return QStringLiteral("no key");
    // The value names under which the saved table keeps each place's name and length, read back
    // here into the same form as table().
    const QString names[] = {"Name0", "Name1", "Name2"};
    const QString lengths[] = {"Mts0", "Mts1", "Mts2"};
    QStringList parts;
    for (int i = 0; i < 3; ++i) {
        parts << QStringLiteral("%1 %2")
                     .arg(registry.ReadInteger(lengths[i]))
                     .arg(registry.ReadString(names[i]));
    }
    return parts.join(QStringLiteral(", "));
}

} // namespace

class TestRanking : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The forms are built once and reused by every test. The init step resets their state before
    // each one.
    void initTestCase() { testsupport::createForms(); }

    // Every test starts with no records file, an empty table and a 10-second limit. The SFC check
    // box is hidden, the hint label is shown, the entry name is "N" and the sex choice is 0. The
    // expected rows rely on these values.
    void init()
    {
        testsupport::startWithoutRecords();
        setLengths({0, 0, 0});
        Form1->TimeLimit = 10;
        Form1->CheckBox1->Hide();
        Form2->Label3->Show();
        Form3->Edit1->setText(QStringLiteral("N"));
        Form5->PlayerSex = 0;
    }

    void rankingUpdate_data()
    {
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<bool>("sfcShown");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<int>("pulled");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("sfcAfter");
        QTest::addColumn<bool>("hintAfter");

        const QList<int> three{1000, 800, 600};
        const QString unchanged = "1000 A, 800 B, 600 C";
        const QString scolding = "やる気あんのかぁ / なめてんのかぁ!! / 48";
        const QString struckOut = "この記録は抹消されます。 / uwf / 0";

        // When nothing is pulled, only the scolding box appears and the table is untouched,
        // whatever the time limit.
        QTest::newRow("nothing pulled")
            << three << false << 10 << 0 << QStringList{scolding} << unchanged << false << true;
        QTest::newRow("nothing pulled, 20 s")
            << three << false << 20 << 0 << QStringList{scolding} << unchanged << false << true;
        // With a 20 or 99-second limit, the rows expect the result to be struck out even when it
        // would have been first or was the only record.
        QTest::newRow("20 s would have been first")
            << three << false << 20 << 5000 << QStringList{struckOut} << unchanged << false << true;
        QTest::newRow("99 s on an empty table")
            << QList<int>{0, 0, 0} << false << 99 << 2 << QStringList{struckOut} << "0 , 0 , 0 "
            << false << true;
        // For results of 1 to 3 px, a box first gives the length at 2.5 mm per pixel. On an empty
        // table, 2 px enters as first without any ranking message.
        QTest::newRow("empty table, 2 px")
            << QList<int>{0, 0, 0} << false << 10 << 2
            << QStringList{"この記録は、詳しくは 5.0mm です。 / 詳しい記録 / 64"} << "2 N, 0 , 0 "
            << false << true;
        QTest::newRow("1 px below the third")
            << three << false << 10 << 1
            << QStringList{"この記録は、詳しくは 2.5mm です。 / 詳しい記録 / 64"} << unchanged
            << false << true;
        QTest::newRow("3 px as a third")
            << QList<int>{1000, 800, 0} << false << 10 << 3
            << QStringList{"この記録は、詳しくは 7.5mm です。 / 詳しい記録 / 64",
                           "3位にランキング！" + Info}
            << "1000 A, 800 B, 3 N" << false << true;
        // A result equal to an entry goes below it. A result equal to the third place does not
        // enter the table at all.
        QTest::newRow("equal to the second: third")
            << three << false << 10 << 800 << QStringList{"3位にランキング！" + Info}
            << "1000 A, 800 B, 800 N" << false << true;
        QTest::newRow("equal to the third: nothing")
            << three << false << 10 << 600 << QStringList() << unchanged << false << true;
        QTest::newRow("second") << three << false << 10 << 900
                                << QStringList{"2位にランキング！" + Info} << "1000 A, 900 N, 800 B"
                                << false << true;
        QTest::newRow("first") << three << false << 10 << 1200
                               << QStringList{"1位にランキング！" + Info} << "1200 N, 1000 A, 800 B"
                               << false << true;
        // 16001 px is more than 40 m at 400 px per metre. The unlock box follows the ranking box,
        // shows the check box and hides the hint label. The later rows expect no unlock at exactly
        // 16000, when the box is already shown, or when the result is second.
        QTest::newRow("over 40 m unlocks the SFC mode")
            << QList<int>{4000, 0, 0} << false << 10 << 16001
            << QStringList{"1位にランキング！" + Info, "SFCモードが出現しました。" + Info}
            << "16001 N, 4000 A, 0 " << true << false;
        QTest::newRow("first record ever over 40 m")
            << QList<int>{0, 0, 0} << false << 10 << 20000
            << QStringList{"SFCモードが出現しました。" + Info} << "20000 N, 0 , 0 " << true
            << false;
        QTest::newRow("40 m exactly unlocks nothing")
            << QList<int>{4000, 0, 0} << false << 10 << 16000
            << QStringList{"1位にランキング！" + Info} << "16000 N, 4000 A, 0 " << false << true;
        QTest::newRow("SFC mode already shown")
            << QList<int>{17000, 0, 0} << true << 10 << 20000
            << QStringList{"1位にランキング！" + Info} << "20000 N, 17000 A, 0 " << true << true;
        QTest::newRow("second place over 40 m unlocks nothing")
            << QList<int>{30000, 0, 0} << false << 10 << 20000
            << QStringList{"2位にランキング！" + Info} << "30000 A, 20000 N, 0 " << false << true;
    }

    void rankingUpdate()
    {
        QFETCH(QList<int>, before);
        QFETCH(bool, sfcShown);
        QFETCH(int, timeLimit);
        QFETCH(int, pulled);
        QFETCH(QStringList, shown);
        QFETCH(QString, after);
        QFETCH(bool, sfcAfter);
        QFETCH(bool, hintAfter);
        setLengths(before);
        // The check box's visibility stands for whether the SFC mode was already unlocked before
        // this round.
        Form1->CheckBox1->setVisible(sfcShown);
        Form1->TimeLimit = timeLimit;
        Form1->PulledPixels = pulled;

        Form1->rankingUpdate();

        QCOMPARE(messages(), shown);
        QCOMPARE(table(), after);
        QCOMPARE(Form1->CheckBox1->Visible(), sfcAfter);
        QCOMPARE(Form2->Label3->Visible(), hintAfter);
    }

    // A result that ranks is in the records file before the player is told,
    // so a game killed while the message is up keeps it; one that does not
    // rank leaves the file alone.
    void rankedTableIsSavedAtOnce_data()
    {
        // told says whether a ranking message appears. The file's state is sampled at that moment
        // and compared with its state afterwards.
        QTest::addColumn<QList<int>>("before");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<int>("pulled");
        QTest::addColumn<QString>("onDisk");
        QTest::addColumn<bool>("told");

        const QList<int> three{1000, 800, 600};
        QTest::newRow("first place") << three << 10 << 1200 << "1200 N, 1000 A, 800 B" << true;
        QTest::newRow("second place") << three << 10 << 900 << "1000 A, 900 N, 800 B" << true;
        QTest::newRow("third place") << three << 10 << 700 << "1000 A, 800 B, 700 N" << true;
        // A first record on an empty table is saved even though no ranking box is shown, so
        // nothing is sampled during the call.
        QTest::newRow("first record, not told")
            << QList<int>{0, 0, 0} << 10 << 2 << "2 N, 0 , 0 " << false;
        QTest::newRow("equal to the third") << three << 10 << 600 << "no file" << false;
        QTest::newRow("nothing pulled") << three << 10 << 0 << "no file" << false;
        QTest::newRow("struck out") << three << 20 << 1200 << "no file" << false;
    }
    void rankedTableIsSavedAtOnce()
    {
        QFETCH(QList<int>, before);
        QFETCH(int, timeLimit);
        QFETCH(int, pulled);
        QFETCH(QString, onDisk);
        QFETCH(bool, told);
        setLengths(before);
        Form1->TimeLimit = timeLimit;
        Form1->PulledPixels = pulled;
        QStringList atRankMessage;
        // The hook runs while each box is up. It is cleared after the call because it refers to
        // atRankMessage, a local variable that does not outlive this test.
        testsupport::fakes().messages.onShow = [&](const platform::ShownMessage &message) {
            if (message.text.contains(QStringLiteral("位にランキング！")))
                atRankMessage << tableOnDisk();
        };

        Form1->rankingUpdate();
        testsupport::fakes().messages.onShow = nullptr;

        QCOMPARE(tableOnDisk(), onDisk);
        QCOMPARE(atRankMessage, told ? QStringList{onDisk} : QStringList());
    }

    // A save that fails after a ranking is handled as one at close: the
    // file stays as it was, one line on standard error, no message box, and
    // the round ends as usual with the table in memory.
    void failedSaveAfterRankingKeepsTheOldFile()
    {
        // A directory standing at the records file's path keeps the save from writing a file
        // there.
        QVERIFY(QDir().mkpath(testsupport::recordsFile()));
        setLengths({1000, 800, 600});
        Form1->PulledPixels = 700;
        QString said;
        {
            // The capture lives only inside this block, so standard error is restored before the
            // checks run.
            testsupport::StderrCapture capture;
            Form1->rankingUpdate();
            said = capture.text();
        }
        QCOMPARE(messages(), QStringList{"3位にランキング！" + Info});
        QCOMPARE(table(), QStringLiteral("1000 A, 800 B, 700 N"));
        // Exactly one line is expected, and it must mention that the table was not saved.
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains("not saved"), qPrintable(said));
        QVERIFY(QFileInfo(testsupport::recordsFile()).isDir());
        // Removing the directory succeeds only if it is still empty. It also leaves the path free
        // for the next test.
        QVERIFY(QDir().rmdir(testsupport::recordsFile()));
    }

    // The new entry carries the name in the entry box, the sex code and the
    // moment; the entries below move along whole.
    void newEntryCarriesNameSexAndDate()
    {
        // The first slot's sex code 3 lets the test see that the whole entry moves down to the
        // second slot, and not just its length.
        setLengths({1000, 800, 600});
        Form1->RecordSex[0] = 3;
        Form3->Edit1->setText(QStringLiteral("勇者ああああ"));
        // A sex choice of −1 is expected to be stored as code 1.
        Form5->PlayerSex = -1;
        // The fake clock fixes the moment of the entry. Its date text has no leading zeros in the
        // date or the hour, and two blanks before the time.
        testsupport::fakes().clock.now = QDateTime(QDate(2001, 3, 5), QTime(9, 7, 3));
        Form1->PulledPixels = 1200;

        Form1->rankingUpdate();

        QCOMPARE(Form1->RecordName[0], QStringLiteral("勇者ああああ"));
        QCOMPARE(Form1->RecordSex[0], 1);
        QCOMPARE(Form1->RecordDate[0], QStringLiteral("2001/3/5  9:07:03"));
        QCOMPARE(Form1->RecordName[1], QStringLiteral("A"));
        QCOMPARE(Form1->RecordSex[1], 3);
        QCOMPARE(Form1->RecordDate[1], QStringLiteral("dA"));
        QCOMPARE(Form1->RecordDate[2], QStringLiteral("dB"));

        // With 1100 px, the second round enters at second place, pushing A down to third.
        Form5->PlayerSex = 1;
        Form1->PulledPixels = 1100;
        Form1->rankingUpdate();
        QCOMPARE(Form1->RecordSex[1], 3);
        QCOMPARE(Form1->RecordName[2], QStringLiteral("A"));
    }
};

TORVA_TEST_MAIN(TestRanking)
#include "test_ranking.moc"
