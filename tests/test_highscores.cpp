// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score window: what it shows for each record, its keys, and the
// reset of the table with its question.
#include "game/torva1.h"
#include "platform/registry.h"
#include "records/torva4.h"
#include "support/testsupport.h"

#include <QDir>
#include <QFile>

namespace {

// Fills all three rows from the two lists, which need at least three entries each; names and dates
// are fixed, and the second row's are empty.
void setTable(const QList<int> &lengths, const QList<int> &sexCodes)
{
    const QString names[] = {"山田太郎", "", "ｶｵﾙ"};
    const QString dates[] = {"2001/3/5  9:07:03", "", "2010/12/31  23:59:59"};
    for (int i = 0; i < 3; ++i) {
        Form1->RecordLength[i] = lengths[i];
        Form1->RecordSex[i] = sexCodes[i];
        Form1->RecordName[i] = names[i];
        Form1->RecordDate[i] = dates[i];
    }
}

// An unreadable file gives an empty array, so tests compare whole files byte for byte.
QByteArray recordsFileBytes()
{
    QFile file(testsupport::recordsFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Joins three captions with bars, so an empty caption shows as nothing between two bars, as in "1m
// 0cm|" for an empty last label.
QString row(TLabel *a, TLabel *b, TLabel *c)
{
    return a->Caption() + QLatin1Char('|') + b->Caption() + QLatin1Char('|') + c->Caption();
}

} // namespace

class TestHighScores : public QObject {
    Q_OBJECT

    // What the test does once the window is up; it closes with OK otherwise.
    std::function<void()> whileShown;
    // True when the test's action left the window open and the hook had to close it with OK.
    bool stillShownAfter = false;

    // The hook runs only for this window: it runs the test's action, then clicks OK if no modal
    // result has been set, so ShowModal always returns and its result is handed back.
    int showWindow()
    {
        platform::services().modalShown = [this](TForm &form) {
            if (&form != Form4)
                return;
            if (whileShown)
                whileShown();
            // A close asked for ends the modal showing once this returns.
            stillShownAfter = Form4->ModalResult() == mrNone;
            if (stillShownAfter)
                Form4->Button1->Click();
        };
        return Form4->ShowModal();
    }

private Q_SLOTS:
    void initTestCase() { testsupport::createForms(); }

    // Clears the fakes and empties the table before each test and row, so answers, shown messages
    // and records never carry over.
    void init()
    {
        testsupport::fakes().clear();
        setTable({0, 0, 0}, {0, 0, 0});
        whileShown = nullptr;
        stillShownAfter = false;
    }

    void layout()
    {
        QCOMPARE(Form4->windowTitle(), QStringLiteral("ハイスコア"));
        QCOMPARE(Form4->ClientWidth(), 591);
        QCOMPARE(Form4->ClientHeight(), 199);
        QCOMPARE(Form4->Label1->Caption(), QStringLiteral("1st"));
        QCOMPARE(Form4->Label3->Caption(), QStringLiteral("3rd"));
        QCOMPARE(Form4->Button2->text(), QStringLiteral("冒険の書を消す(&D)"));
        QCOMPARE(Form4->Label15->Left(), 264);
        QCOMPARE(Form4->Label12->Top(), 104);
        QCOMPARE(Form4->Panel1->BevelOuter(), bvLowered);
        QCOMPARE(Form4->Panel1->Height(), 153);
    }

    void shownTexts_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QList<int>>("sexCodes");
        QTest::addColumn<QString>("lengthTexts");
        QTest::addColumn<QString>("sexTexts");

        // The expected texts follow 2.5 mm per unit, cut to whole centimetres: 777 gives 1942.5
        // mm, "1m 94cm", and 401 gives 1002.5 mm, "1m 0cm".
        QTest::newRow("777, 401, 0")
            << QList<int>{777, 401, 0} << QList<int>{1, 2, 0} << "1m 94cm|1m 0cm|"
            << "ｵｶﾏ|男|";
        QTest::newRow("millimetres")
            << QList<int>{3, 2, 1} << QList<int>{3, 3, 2} << "7.5mm|5.0mm|2.5mm"
            << "女|女|男";
        // A zero length shows "0.0mm" in the first row only; the other rows and every sex label
        // stay blank.
        QTest::newRow("empty table") << QList<int>{0, 0, 0} << QList<int>{0, 0, 0} << "0.0mm||"
                                     << "||";
        // Negative lengths and sex codes outside the known ones, up to the largest int, must each
        // show "?".
        QTest::newRow("hand-edited values")
            << QList<int>{-4, -5, -6} << QList<int>{4, -1, 2147483647} << "?|?|?"
            << "?|?|?";
    }

    void shownTexts()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QList<int>, sexCodes);
        QFETCH(QString, lengthTexts);
        QFETCH(QString, sexTexts);
        setTable(lengths, sexCodes);

        // With no action the hook closes the window with OK.
        QCOMPARE(showWindow(), int(mrOk));

        QCOMPARE(row(Form4->Label7, Form4->Label8, Form4->Label9), lengthTexts);
        QCOMPARE(row(Form4->Label13, Form4->Label14, Form4->Label15), sexTexts);
        QCOMPARE(row(Form4->Label4, Form4->Label5, Form4->Label6), QStringLiteral("山田太郎||ｶｵﾙ"));
        QCOMPARE(row(Form4->Label10, Form4->Label11, Form4->Label12),
                 QStringLiteral("2001/3/5  9:07:03||2010/12/31  23:59:59"));
    }

    // The table changes between two showings, and the second showing must show the new values,
    // names and sex texts.
    void everyShowingReadsTheTableAfresh()
    {
        setTable({777, 0, 0}, {2, 0, 0});
        showWindow();
        QCOMPARE(Form4->Label7->Caption(), QStringLiteral("1m 94cm"));
        setTable({1200, 777, 0}, {3, 2, 0});
        Form1->RecordName[0] = QStringLiteral("新記録");
        showWindow();
        QCOMPARE(Form4->Label7->Caption(), QStringLiteral("3m 0cm"));
        QCOMPARE(Form4->Label8->Caption(), QStringLiteral("1m 94cm"));
        QCOMPARE(Form4->Label4->Caption(), QStringLiteral("新記録"));
        QCOMPARE(Form4->Label13->Caption(), QStringLiteral("女"));
    }

    // OK is the default and the cancel button: Enter and Esc both close.
    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        setTable({777, 0, 0}, {2, 0, 0});
        // The key sets the modal result itself, so the hook clicks nothing and stillShownAfter
        // stays false; the table is left as it was.
        whileShown = [key] { QTest::keyClick(Form4, Qt::Key(key)); };
        QCOMPARE(showWindow(), int(mrOk));
        QVERIFY(!stillShownAfter);
        QCOMPARE(Form1->RecordLength[0], 777);
    }

    // The question is answered No: the window stays open until the hook clicks OK, and nothing
    // changes in memory, in the main window's panel or check box, or in the records file.
    void resetAnsweredNoChangesNothing()
    {
        testsupport::startWithoutRecords();
        setTable({777, 401, 0}, {1, 2, 0});
        Form1->saveRecords();
        const QByteArray saved = recordsFileBytes();
        QVERIFY(!saved.isEmpty());
        Form1->Panel3->Show();
        Form1->CheckBox1->Show();
        Form1->CheckBox1->setChecked(true);
        // Answers are handed out in order to the message boxes shown.
        testsupport::fakes().messages.answers = {platform::IDNO};
        whileShown = [] { QTest::mouseClick(Form4->Button2, Qt::LeftButton); };

        QCOMPARE(showWindow(), int(mrOk)); // closed afterwards with OK

        QVERIFY(stillShownAfter);
        QCOMPARE(testsupport::fakes().messages.shown.size(), 1);
        const platform::ShownMessage question = testsupport::fakes().messages.shown[0];
        QCOMPARE(question.text, QStringLiteral("1～3位の記録を 0 に戻します。\nよろしいですか？"));
        QCOMPARE(question.caption, QStringLiteral("冒険の書を消す"));
        QCOMPARE(question.flags, unsigned(platform::MB_YESNO | platform::MB_ICONQUESTION));
        QCOMPARE(Form1->RecordLength[1], 401);
        QCOMPARE(Form1->RecordName[0], QStringLiteral("山田太郎"));
        QCOMPARE(Form1->RecordSex[0], 1);
        QVERIFY(Form1->Panel3->Visible());
        QVERIFY(Form1->CheckBox1->Visible());
        QVERIFY(Form1->CheckBox1->Checked());
        QCOMPARE(recordsFileBytes(), saved);
    }

    // Answered Yes, the reset closes the window with Cancel, empties every row, hides Panel3 and
    // CheckBox1, unchecks the box and writes zeros and empty strings to the stored values.
    void resetAnsweredYesEmptiesTheTable()
    {
        testsupport::startWithoutRecords();
        setTable({20000, 401, 3}, {1, 2, 3});
        Form1->saveRecords();
        Form1->Panel3->Show();
        Form1->CheckBox1->Show();
        Form1->CheckBox1->setChecked(true);
        testsupport::fakes().messages.answers = {platform::IDYES};
        whileShown = [] { QTest::mouseClick(Form4->Button2, Qt::LeftButton); };

        QCOMPARE(showWindow(), int(mrCancel));

        QVERIFY(!stillShownAfter);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(Form1->RecordLength[i], 0);
            QCOMPARE(Form1->RecordSex[i], 0);
            QCOMPARE(Form1->RecordName[i], QString());
            QCOMPARE(Form1->RecordDate[i], QString());
        }
        QVERIFY(!Form1->Panel3->Visible());
        QVERIFY(!Form1->CheckBox1->Visible());
        QVERIFY(!Form1->CheckBox1->Checked());

        // The emptied table is in the records file at once.
        TRegistry registry;
        QVERIFY(registry.OpenKey("\\Software\\Marrowind\\TORVA\\CurrentVersion", false));
        for (const char *value : {"Mts0", "Mts1", "Mts2", "ESU", "II", "EKKUSU"})
            QCOMPARE(registry.ReadInteger(value), 0);
        for (const char *value : {"Name0", "Name2", "Td0", "Td2"})
            QCOMPARE(registry.ReadString(value), QString());
    }

    // A reset whose save fails is handled as a failed save at close: one
    // line on standard error, no message box besides the question, and the
    // window closes with the table emptied in memory.
    void resetWhoseSaveFailsStillCloses()
    {
        testsupport::startWithoutRecords();
        // A directory where the records file should be makes writing that file fail.
        QVERIFY(QDir().mkpath(testsupport::recordsFile()));
        setTable({777, 401, 3}, {1, 2, 3});
        testsupport::fakes().messages.answers = {platform::IDYES};
        whileShown = [] { QTest::mouseClick(Form4->Button2, Qt::LeftButton); };
        QString said;
        {
            testsupport::StderrCapture capture;
            QCOMPARE(showWindow(), int(mrCancel));
            said = capture.text();
        }
        QCOMPARE(testsupport::fakes().messages.shown.size(), 1);
        QCOMPARE(Form1->RecordLength[0], 0);
        // Exactly one line of standard error, the one saying the records were not saved.
        QCOMPARE(said.count('\n'), 1);
        QVERIFY2(said.contains("not saved"), qPrintable(said));
        // Removing the directory lets later tests write the records file again; it fails if
        // anything was written inside it.
        QVERIFY(QDir().rmdir(testsupport::recordsFile()));
    }
};

TORVA_TEST_MAIN(TestHighScores)
#include "test_highscores.moc"
