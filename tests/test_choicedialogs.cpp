// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sex and yes/no boxes shown modally and answered with real key and
// mouse events: selection, confirmation, the hidden strip, refused close
// requests, placement and the chime.
#include "dialogs/choicerules.h"
#include "dialogs/torva5.h"
#include "dialogs/torva6.h"
#include "platform/services.h"
#include "support/testsupport.h"

namespace {

// A box left open by a test fails it after this long instead of hanging.
constexpr int WatchdogMilliseconds = 5000;
// The pointer's top when the first caption is selected, matching the designed pointer geometry at
// y 19.
constexpr int FirstPointerTop = 19;
// The captions are 40 pixels apart (16 and 56), so the pointer moves from 19 to 59 for the second
// one.
constexpr int SecondPointerTop = 59;

// What the tests need of either box.
struct Box {
    TForm *form;
    TLabel *label1;
    TLabel *label2;
    TImage *pointer;
    // Points at PlayerSex for the sex box and at Answer for the yes/no box.
    int *value;
    // Set once the box has an answer; until then the box refuses to close.
    bool *decided;
};

// Every name other than "sex" gives the yes/no box.
Box box(const QString &name)
{
    if (name == QLatin1String("sex"))
        return {Form5,         Form5->Label1,     Form5->Label2,
                Form5->Image1, &Form5->PlayerSex, &Form5->Decided};
    return {Form6, Form6->Label1, Form6->Label2, Form6->Image1, &Form6->Answer, &Form6->Decided};
}

// Adds one data row for each of the two boxes, so every case runs on both.
void addBoxRows(const char *caseName)
{
    for (const char *dialog : {"sex", "yes/no"})
        QTest::addRow("%s: %s", dialog, caseName) << QString::fromLatin1(dialog);
}

} // namespace

class TestChoiceDialogs : public QObject {
    Q_OBJECT

    std::function<void(TForm &)> answer_;
    // Single shot, armed for each showing by run(); on timeout it marks both boxes decided and
    // closes them.
    QTimer watchdog_;
    // Set only by the watchdog, so a test that sees it true knows its box had to be forced shut.
    bool leftOpen_ = false;

    // Stores the gesture that the modalShown hook runs once the box is shown, then blocks in
    // ShowModal; the watchdog is stopped only after ShowModal returns, so a box that never answers
    // ends by timeout rather than hanging.
    int run(const Box &b, std::function<void(TForm &)> answer)
    {
        answer_ = std::move(answer);
        leftOpen_ = false;
        watchdog_.start(WatchdogMilliseconds);
        const int result = b.form->ShowModal();
        watchdog_.stop();
        return result;
    }

    // A gesture of a row: "down", "up", "return", "space", "a", "move1",
    // "move2", "moveStrip", "moveFrame", "click1", "click2".
    static void gesture(const Box &b, const QString &step)
    {
        // Points are relative to the widget given: (50, 5) on the form lies in the frame above the
        // first caption at y 16, and (50, 47) lies inside the strip at 40,45 sized 41 x 5. QFAIL
        // records the failure but returns only from this helper.
        if (step == QLatin1String("down"))
            QTest::keyClick(b.form, Qt::Key_Down);
        else if (step == QLatin1String("up"))
            QTest::keyClick(b.form, Qt::Key_Up);
        else if (step == QLatin1String("return"))
            QTest::keyClick(b.form, Qt::Key_Return);
        else if (step == QLatin1String("space"))
            QTest::keyClick(b.form, Qt::Key_Space);
        else if (step == QLatin1String("a"))
            QTest::keyClick(b.form, Qt::Key_A);
        else if (step == QLatin1String("left"))
            QTest::keyClick(b.form, Qt::Key_Left);
        else if (step == QLatin1String("move1"))
            QTest::mouseMove(b.label1, QPoint(5, 5));
        else if (step == QLatin1String("move2"))
            QTest::mouseMove(b.label2, QPoint(5, 5));
        else if (step == QLatin1String("moveFrame"))
            QTest::mouseMove(b.form->childAt(50, 5), QPoint(2, 2));
        else if (step == QLatin1String("movePointer"))
            QTest::mouseMove(b.pointer, QPoint(4, 4));
        else if (step == QLatin1String("moveStrip"))
            QTest::mouseMove(b.form->childAt(50, 47), QPoint(2, 2));
        else if (step == QLatin1String("click1"))
            QTest::mouseClick(b.label1, Qt::LeftButton, {}, QPoint(5, 5));
        else if (step == QLatin1String("click2"))
            QTest::mouseClick(b.label2, Qt::LeftButton, {}, QPoint(5, 5));
        else if (step == QLatin1String("clickFrame"))
            QTest::mouseClick(b.form->childAt(50, 5), Qt::LeftButton, {}, QPoint(2, 2));
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Both boxes are created once and reused by every test, so state left by one showing
        // carries over into the next.
        testsupport::createForms();
        // Called with the form each time a box is shown modally; the stored gesture runs from
        // inside the modal loop.
        platform::services().modalShown = [this](TForm &form) {
            if (answer_)
                answer_(form);
        };
        watchdog_.setSingleShot(true);
        // Decided is set before Close because the box refuses to close until it has an answer;
        // without it the watchdog could not end the modal loop.
        connect(&watchdog_, &QTimer::timeout, this, [this] {
            leftOpen_ = true;
            for (const char *name : {"sex", "yes/no"}) {
                const Box b = box(QString::fromLatin1(name));
                *b.decided = true;
                b.form->Close();
            }
        });
    }

    void init()
    {
        // The fakes are cleared so that the sound calls counted later come from this test only;
        // 1024 x 768 is the default screen for placement.
        testsupport::fakes().clear();
        testsupport::fakes().screen.screenSize = QSize(1024, 768);
        // Cleared so that a gesture from an earlier test is never run on the next showing.
        answer_ = {};
    }

    void looksAsDesigned_data()
    {
        QTest::addColumn<QString>("dialog");
        addBoxRows("layout");
    }
    void looksAsDesigned()
    {
        QFETCH(QString, dialog);
        const Box b = box(dialog);
        // Both boxes share one client size of 104 x 91.
        QCOMPARE(b.form->ClientWidth(), 104);
        QCOMPARE(b.form->ClientHeight(), 91);
        QVERIFY(b.form->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(b.form->windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(b.label1->geometry().topLeft(), QPoint(32, 16));
        QCOMPARE(b.label2->geometry(), QRect(32, 56, 63, 21));
        // The top of 19 here is FirstPointerTop.
        QCOMPARE(b.pointer->geometry(), QRect(9, 19, 16, 16));
        QVERIFY(!b.pointer->Picture().isNull());
    }

    void keysSelectAndConfirm_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("pointerTop");

        struct Row {
            const char *name;
            QStringList steps;
            int value;
            int top;
        };
        // For each row, value is the answer left behind and top is the pointer's final top. A
        // click confirms at once without moving the pointer, so "click on the second" gives 1 at
        // the first top and a click on the first after Down gives 0 at the second.
        const QList<Row> rows = {
            {"Return at once", {"return"}, 0, FirstPointerTop},
            {"Space at once", {"space"}, 0, FirstPointerTop},
            {"Down, Down, Up, Return", {"down", "down", "up", "return"}, 0, FirstPointerTop},
            {"Down, Return", {"down", "return"}, 1, SecondPointerTop},
            {"Down, Space", {"down", "space"}, 1, SecondPointerTop},
            {"Up on the first caption", {"up", "return"}, 0, FirstPointerTop},
            {"other keys change nothing", {"down", "a", "left", "return"}, 1, SecondPointerTop},
            {"mouse over the second", {"move2", "return"}, 1, SecondPointerTop},
            {"mouse back over the first", {"move2", "move1", "space"}, 0, FirstPointerTop},
            {"frame, pointer and strip select nothing",
             {"move2", "moveFrame", "movePointer", "moveStrip", "return"},
             1,
             SecondPointerTop},
            {"click on the second", {"click2"}, 1, FirstPointerTop},
            {"click on the first after selecting the second",
             {"down", "click1"},
             0,
             SecondPointerTop},
            {"click on the frame does nothing",
             {"down", "clickFrame", "return"},
             1,
             SecondPointerTop},
        };
        for (const char *dialog : {"sex", "yes/no"}) {
            for (const Row &row : rows)
                QTest::addRow("%s: %s", dialog, row.name)
                    << QString::fromLatin1(dialog) << row.steps << row.value << row.top;
        }
    }
    void keysSelectAndConfirm()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, steps);
        QFETCH(int, value);
        QFETCH(int, pointerTop);
        const Box b = box(dialog);
        *b.value = 7; // a leftover of an earlier showing

        QList<bool> pointerShownAfterKey;
        // Stops at the first gesture that closes or decides the box, so no later step is sent to a
        // closed form.
        const int result = run(b, [&](TForm &) {
            for (const QString &step : steps) {
                gesture(b, step);
                if (!b.form->Visible() || *b.decided)
                    break;
                // Records whether the pointer is visible after each gesture that leaves the box
                // open; none may hide it.
                pointerShownAfterKey.append(b.pointer->Visible());
            }
        });

        QVERIFY(!leftOpen_);
        // The modal result is mrCancel whatever was chosen; the answer can be read only through
        // value.
        QCOMPARE(result, int(mrCancel));
        QVERIFY(!b.form->Visible());
        QCOMPARE(*b.value, value);
        QCOMPARE(b.pointer->Top(), pointerTop);
        QVERIFY(!pointerShownAfterKey.contains(false));
    }

    void reopeningResetsBeforeAnyInput_data()
    {
        QTest::addColumn<QString>("dialog");
        addBoxRows("after the second caption");
    }
    void reopeningResetsBeforeAnyInput()
    {
        QFETCH(QString, dialog);
        const Box b = box(dialog);
        // The first showing leaves 1 behind, so the second showing must reset it.
        run(b, [&](TForm &) { gesture(b, QStringLiteral("click2")); });
        QCOMPARE(*b.value, 1);
        b.pointer->Hide(); // as the blinking may have left it

        // Each starts opposite to what is expected, so the checks prove that the hook actually
        // read them.
        int valueAtOpen = -2;
        int topAtOpen = 0;
        bool shownAtOpen = false;
        bool decidedAtOpen = true;
        run(b, [&](TForm &) {
            valueAtOpen = *b.value;
            topAtOpen = b.pointer->Top();
            shownAtOpen = b.pointer->Visible();
            decidedAtOpen = *b.decided;
            gesture(b, QStringLiteral("return"));
        });
        // Value, pointer top, pointer visibility and decided are all reset before the first input
        // arrives.
        QCOMPARE(valueAtOpen, 0);
        QCOMPARE(topAtOpen, FirstPointerTop);
        QVERIFY(shownAtOpen);
        QVERIFY(!decidedAtOpen);
        QCOMPARE(*b.value, 0);
    }

    void closeRequestsAreRefusedUntilAnswered_data()
    {
        QTest::addColumn<QString>("dialog");
        addBoxRows("Alt+F4 and close");
    }
    void closeRequestsAreRefusedUntilAnswered()
    {
        QFETCH(QString, dialog);
        const Box b = box(dialog);
        bool openAfterAltF4 = false;
        bool openAfterClose = false;
        const int result = run(b, [&](TForm &form) {
            QTest::keyClick(&form, Qt::Key_Down);
            // Sent after Down so that the answer shows whether the selection survived the refused
            // closes.
            QTest::keyClick(&form, Qt::Key_F4, Qt::AltModifier);
            // The refusal is answered once the modal loop runs again.
            QTimer::singleShot(0, &form, [&] {
                openAfterAltF4 = form.Visible() && !*b.decided;
                // A close request from the window system, refused in the same way as Alt+F4.
                testsupport::closeFromWindowSystem(&form);
                // Waits one more turn of the modal loop before checking that this request was
                // refused as well.
                QTimer::singleShot(0, &form, [&] {
                    openAfterClose = form.Visible() && !*b.decided;
                    QTest::keyClick(&form, Qt::Key_Return);
                });
            });
        });
        QVERIFY(!leftOpen_);
        QVERIFY(openAfterAltF4);
        QVERIFY(openAfterClose);
        QCOMPARE(result, int(mrCancel));
        // Return confirms the second caption chosen by Down before both refused closes.
        QCOMPARE(*b.value, 1);
    }

    void placedOnTheRightOfTheScreen_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("topLeft");
        for (const char *dialog : {"sex", "yes/no"}) {
            const QString name = QString::fromLatin1(dialog);
            // Left is four fifths of the screen width less the outer width 104, top is half the
            // height less 91, fractions dropped: 640 x 480 gives 536 / 5 = 107, times 4 = 428, and
            // (480 − 91) / 2 = 194. For 1366 a fifth of 1262 is 252, times 4 = 1008, whereas 4 ×
            // 1262 / 5 would give 1009.
            QTest::addRow("%s: 640 x 480", dialog) << name << QSize(640, 480) << QPoint(428, 194);
            QTest::addRow("%s: 800 x 600", dialog) << name << QSize(800, 600) << QPoint(556, 254);
            QTest::addRow("%s: 1024 x 768", dialog) << name << QSize(1024, 768) << QPoint(736, 338);
            // A fifth of the free width is taken before multiplying by four.
            QTest::addRow("%s: 1366 x 768", dialog)
                << name << QSize(1366, 768) << QPoint(1008, 338);
        }
    }
    void placedOnTheRightOfTheScreen()
    {
        QFETCH(QString, dialog);
        QFETCH(QSize, screen);
        QFETCH(QPoint, topLeft);
        const Box b = box(dialog);
        testsupport::fakes().screen.screenSize = screen;
        QPoint shownAt;
        run(b, [&](TForm &form) {
            shownAt = QPoint(form.Left(), form.Top());
            gesture(b, QStringLiteral("return"));
        });
        // The boxes are frameless, so the outer size equals the client size.
        QCOMPARE(b.form->outerWidth(), 104);
        QCOMPARE(b.form->outerHeight(), 91);
        QCOMPARE(shownAt, topLeft);
    }

    void stripClickGivesTheHiddenChoice()
    {
        const Box b = box(QStringLiteral("sex"));
        run(b, [&](TForm &) {
            QTest::mousePress(Form5->Label3, Qt::LeftButton, {}, QPoint(1, 1));
            // Local (40, 4) is the last pixel inside the 41 x 5 strip, so both the press and the
            // release land on it.
            QTest::mouseRelease(Form5->Label3, Qt::LeftButton, {}, QPoint(40, 4));
        });
        QVERIFY(!leftOpen_);
        // The hidden choice gives -1 and closes the box.
        QCOMPARE(Form5->PlayerSex, -1);
        QVERIFY(!Form5->Visible());
        QCOMPARE(Form5->Label3->geometry(), QRect(40, 45, 41, 5));
    }

    void stripPressReleasedOutsideOnlyHidesThePointer()
    {
        const Box b = box(QStringLiteral("sex"));
        bool open = false;
        bool hidden = false;
        int hiddenTop = 0;
        int topAfterBlinks = 0;
        bool selectionKept = false;
        int topAfterUp = 0;
        bool shownAfterUp = false;
        run(b, [&](TForm &) {
            QTest::keyClick(Form5, Qt::Key_Down);
            QTest::mousePress(Form5->Label3, Qt::LeftButton, {}, QPoint(10, 2));
            // Local y 20 is below the strip, which is 5 pixels high, so this release falls outside
            // it.
            QTest::mouseRelease(Form5->Label3, Qt::LeftButton, {}, QPoint(10, 20));
            open = Form5->Visible() && !Form5->Decided;
            hidden = !Form5->Image1->Visible();
            hiddenTop = Form5->Image1->Top();
            selectionKept = Form5->PlayerSex == 1;
            // The blinking goes on out of sight.
            Form5->Timer1->OnTimer();
            Form5->Timer1->OnTimer();
            topAfterBlinks = Form5->Image1->Top();
            QTest::keyClick(Form5, Qt::Key_Up);
            topAfterUp = Form5->Image1->Top();
            shownAfterUp = Form5->Image1->Visible();
            QTest::keyClick(Form5, Qt::Key_Down);
            QTest::keyClick(Form5, Qt::Key_Return);
        });
        QVERIFY(open);
        QVERIFY(hidden);
        // The hidden pointer is parked at -16, its own height above the form.
        QCOMPARE(hiddenTop, -16);
        QVERIFY(selectionKept);
        // Blinking does not bring the parked pointer back into view.
        QCOMPARE(topAfterBlinks, -16);
        // Up puts the pointer back on the first caption and makes it visible again.
        QCOMPARE(topAfterUp, FirstPointerTop);
        QVERIFY(shownAfterUp);
        QCOMPARE(Form5->PlayerSex, 1);
    }

    // Return after the strip has hidden the pointer confirms the selection
    // made before; no key reaches the hidden choice.
    void returnAfterTheStripConfirmsThePreviousChoice()
    {
        const Box b = box(QStringLiteral("sex"));
        run(b, [&](TForm &) {
            QTest::mousePress(Form5->Label3, Qt::LeftButton, {}, QPoint(10, 2));
            // This release falls above the strip, so it only hides the pointer.
            QTest::mouseRelease(Form5->Label3, Qt::LeftButton, {}, QPoint(10, -20));
            QTest::keyClick(Form5, Qt::Key_Return);
        });
        QVERIFY(!leftOpen_);
        // Return confirms the first caption that was selected at opening, not the hidden choice.
        QCOMPARE(Form5->PlayerSex, 0);
    }

    void pointerBlinksEveryThreeTenths_data()
    {
        QTest::addColumn<QString>("dialog");
        addBoxRows("blink");
    }
    void pointerBlinksEveryThreeTenths()
    {
        QFETCH(QString, dialog);
        const Box b = box(dialog);
        auto *timer = dialog == QLatin1String("sex") ? Form5->Timer1 : Form6->Timer1;
        QCOMPARE(timer->Interval(), 300);
        QVERIFY(timer->Enabled());
        QList<bool> shown;
        run(b, [&](TForm &) {
            // The pointer is visible at opening, so three ticks toggle it to hidden, shown and
            // hidden again.
            for (int tick = 0; tick < 3; ++tick) {
                timer->OnTimer();
                shown.append(b.pointer->Visible());
            }
            gesture(b, QStringLiteral("return"));
        });
        QCOMPARE(shown, (QList<bool>{false, true, false}));
        // Answering leaves the timer running for the next showing.
        QVERIFY(timer->Enabled());
    }

    void yesNoChimesAtEveryShowing()
    {
        const Box yesNo = box(QStringLiteral("yes/no"));
        int soundsWhenOpen = 0;
        for (int showing = 0; showing < 2; ++showing) {
            run(yesNo, [&](TForm &) {
                // Read inside the hook, so the chime has already been played by the time the box
                // is shown.
                soundsWhenOpen = int(testsupport::fakes().sound.calls.size());
                gesture(yesNo, QStringLiteral("return"));
            });
            QCOMPARE(soundsWhenOpen, showing + 1);
        }
        const auto &calls = testsupport::fakes().sound.calls;
        QCOMPARE(calls.size(), 2);
        for (const auto &call : calls) {
            QCOMPARE(call.name, QStringLiteral("PIRO"));
            // Every chime uses the same name and the same flags.
            QCOMPARE(call.flags, 0x40007u);
        }

        const Box sex = box(QStringLiteral("sex"));
        run(sex, [&](TForm &) { gesture(sex, QStringLiteral("return")); });
        // The sex box adds no sound to the two from the yes/no box.
        QCOMPARE(testsupport::fakes().sound.calls.size(), 2);
    }
};

TORVA_TEST_MAIN(TestChoiceDialogs)
#include "test_choicedialogs.moc"
