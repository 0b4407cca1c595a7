// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The title menu as the player uses it: flat buttons under real mouse
// events, the hidden click counters, and what START and EXIT do.
#include "game/torva1.h"
#include "platform/application.h"
#include "story/torva2.h"
#include "support/testsupport.h"

// Drives the title window with synthetic mouse events and checks what the player would see: panel
// bevels as the pointer hovers and presses, which releases start a story, the cursor each part
// shows, and the hidden click counters that pop message boxes. initTestCase builds the forms once
// and installs a modal hook that counts each showing of Form2 and closes whatever modal form
// appears, so a START click returns at once. init clears the fake message log, parks the pointer
// on Panel2's background and resets the story count, and cleanup calls leaveRound so a round that
// START began cannot run on into the next test. Qt runs the slots in declaration order, so
// exitClosesTheMainWindow, which hides Form1, is declared last.
class TestTitle : public QObject {
    Q_OBJECT

    int storiesShown = 0;

    // Names the outer bevels of Panel1, Panel3 and Panel4 in that order, so only Panel1 raised
    // reads "raised flat flat". Any bevel other than raised or lowered reads as flat.
    static QString bevels()
    {
        auto name = [](TPanel *panel) {
            switch (panel->BevelOuter()) {
            case bvRaised:
                return QStringLiteral("raised");
            case bvLowered:
                return QStringLiteral("lowered");
            default:
                return QStringLiteral("flat");
            }
        };
        return name(Form1->Panel1) + QLatin1Char(' ') + name(Form1->Panel3) + QLatin1Char(' ') +
               name(Form1->Panel4);
    }

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::createForms();
        // START shows the story modally; here the story closes at once, as a
        // story already seen to its end may.
        Form2->Label3->Show();
        // Only showings of Form2 are counted, so storiesShown counts stories alone. Closing every
        // modal form lets ShowModal return, so the click handler finishes inside the test.
        platform::services().modalShown = [this](TForm &form) {
            if (&form == Form2)
                ++storiesShown;
            form.Close();
        };
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->Panel3->Show(); // as if a record existed
    }

    // A round that START began is left for the title again: its countdown
    // would disable the window and tick on its own.
    static void leaveRound()
    {
        // leaveRound is static so that cleanup and startCopiesTheSfcCheckBoxIntoTheStory can both
        // use it. The timer is stopped before input is turned back on, so its countdown cannot
        // disable the window again.
        Form1->Timer1->setEnabled(false);
        Form1->setTakesInput(true);
        Form1->Panel2->Show();
    }

    void cleanup() { leaveRound(); }

    void init()
    {
        testsupport::fakes().clear();
        // This is the same point where hoverRaisesAndTheOthersGoFlat finds all three bevels flat,
        // so each test starts with no panel raised.
        QTest::mouseMove(Form1->Panel2, QPoint(5, 5));
        storiesShown = 0;
    }

    void firstShowingLeavesRoundFieldsSet()
    {
        // These are the values from the first showing. No earlier slot clicks START, so nothing
        // has changed them yet. A TimeLimit of 10 is also the fallback used in the title rules
        // test.
        QCOMPARE(Form1->TimeLimit, 10);
        QCOMPARE(Form1->PaperLineY, 10);
        QCOMPARE(Form1->PulledPixels, 0);
        QCOMPARE(Form1->ClientWidth(), 329);
        QCOMPARE(Form1->ClientHeight(), 377);
    }

    // The title and everything on it show the arrow whatever the window's
    // cursor is (the hourglass at first, "no" after a round); the game
    // field's elements show "no" and only the bare paper the window's own.
    void titleShowsTheArrowInEveryPhase_data()
    {
        QTest::addColumn<int>("windowCursor");
        QTest::addColumn<Qt::CursorShape>("paper");
        QTest::newRow("first showing") << int(crHourGlass) << Qt::WaitCursor;
        QTest::newRow("after a round") << int(crNo) << Qt::ForbiddenCursor;
        QTest::newRow("playing") << 1 << Qt::BitmapCursor;
    }
    void titleShowsTheArrowInEveryPhase()
    {
        QFETCH(int, windowCursor);
        QFETCH(Qt::CursorShape, paper);
        // The window's own cursor is saved here and restored at the end, so later rows and tests
        // see it unchanged.
        const int before = Form1->CursorShape();
        Form1->setCursorShape(windowCursor);
        QCOMPARE(Form1->cursor().shape(), paper);
        QList<QWidget *> title{Form1->Panel2};
        title += Form1->Panel2->findChildren<QWidget *>();
        // Requiring at least eight widgets keeps the arrow check from passing on an almost empty
        // list.
        QVERIFY(title.size() >= 8);
        for (QWidget *control : title)
            QVERIFY2(control->cursor().shape() == Qt::ArrowCursor,
                     control->metaObject()->className());
        for (QWidget *element : std::initializer_list<QWidget *>{
                 Form1->Shape1, Form1->Shape2, Form1->Shape3, Form1->Image1, Form1->Image2,
                 Form1->Label1, Form1->Label5, Form1->Label6, Form1->Label7, Form1->Label8,
                 Form1->Label9})
            QCOMPARE(element->cursor().shape(), Qt::ForbiddenCursor);
        Form1->setCursorShape(before);
    }

    void hoverRaisesAndTheOthersGoFlat()
    {
        // Hovering a panel raises it and flattens the one raised before. Moving back onto Panel2
        // flattens all three.
        QTest::mouseMove(Form1->Panel1, QPoint(10, 10));
        QCOMPARE(bevels(), QStringLiteral("raised flat flat"));
        QTest::mouseMove(Form1->Panel3, QPoint(10, 10));
        QCOMPARE(bevels(), QStringLiteral("flat raised flat"));
        QTest::mouseMove(Form1->Panel2, QPoint(5, 5));
        QCOMPARE(bevels(), QStringLiteral("flat flat flat"));
    }

    void pressedButtonStaysLoweredUntilTheBackground()
    {
        QTest::mousePress(Form1->Panel1, Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(bevels(), QStringLiteral("lowered flat flat"));
        // The pointer moves within Panel1 while the button is held, and the bevel stays lowered.
        QTest::mouseMove(Form1->Panel1, QPoint(20, 12));
        QCOMPARE(bevels(), QStringLiteral("lowered flat flat"));
        // Released beyond the button: nothing starts and it stays lowered.
        QTest::mouseRelease(Form1->Panel1, Qt::LeftButton, {}, QPoint(10, 60));
        QCOMPARE(storiesShown, 0);
        QCOMPARE(bevels(), QStringLiteral("lowered flat flat"));
        // Hovering another panel is what clears the lowered bevel. Panel1 goes flat as Panel3
        // rises.
        QTest::mouseMove(Form1->Panel3, QPoint(10, 10));
        QCOMPARE(bevels(), QStringLiteral("flat raised flat"));
    }

    // Release points are relative to Panel1. x from 0 to 121 and y from 0 to 25 count, both ends
    // included, the same bounds that game::releaseInside is tested with.
    void startCountsReleasesInsideEndsIncluded_data()
    {
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<int>("stories");
        QTest::newRow("middle") << QPoint(60, 12) << 1;
        QTest::newRow("right end") << QPoint(121, 12) << 1;
        QTest::newRow("bottom end") << QPoint(60, 25) << 1;
        QTest::newRow("left of it") << QPoint(-1, 12) << 0;
        QTest::newRow("above it") << QPoint(60, -1) << 0;
        QTest::newRow("past the right end") << QPoint(122, 12) << 0;
    }
    void startCountsReleasesInsideEndsIncluded()
    {
        QFETCH(QPoint, release);
        QFETCH(int, stories);
        Form1->Panel2->Show();
        // A right-button press and release is enough to start a story.
        QTest::mousePress(Form1->Panel1, Qt::RightButton, {}, QPoint(10, 10));
        QTest::mouseRelease(Form1->Panel1, Qt::RightButton, {}, release);
        QCOMPARE(storiesShown, stories);
    }

    void startCopiesTheSfcCheckBoxIntoTheStory()
    {
        // The check box is read again at each START. leaveRound runs between the two clicks, so
        // the second START begins from the title.
        Form1->CheckBox1->setChecked(true);
        QTest::mouseClick(Form1->Panel1, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(Form2->SfcMode);
        Form1->CheckBox1->setChecked(false);
        leaveRound();
        QTest::mouseClick(Form1->Panel1, Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!Form2->SfcMode);
    }

    void versionCreditsOnTheFiftiethClickOnly()
    {
        Form1->Panel2->Show();
        auto click = [] { QTest::mouseClick(Form1->Label4, Qt::LeftButton, {}, QPoint(5, 5)); };
        // The loop runs on VersionClicks itself, so it works whatever count earlier clicks left.
        // The fiftieth click shows one message with flags 0, and the clicks after it show nothing.
        while (VersionClicks < 49)
            click();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 0);
        click();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 1);
        QCOMPARE(testsupport::fakes().messages.shown[0].caption, QStringLiteral("Quillon"));
        QCOMPARE(testsupport::fakes().messages.shown[0].flags, 0u);
        click();
        click();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 1);
    }

    void titleHolyUpOnTheTwoHundredthClick()
    {
        Form1->Panel2->Show();
        auto click = [] { QTest::mouseClick(Form1->Label2, Qt::LeftButton, {}, QPoint(5, 5)); };
        Form1->TimeLimit = 30; // as if given on the command line
        // The two-hundredth click shows a message with flags 32 and sets TimeLimit to 99, whatever
        // it was before. The next click changes neither.
        while (TitleClicks < 199)
            click();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 0);
        QCOMPARE(Form1->TimeLimit, 30);
        click();
        QCOMPARE(testsupport::fakes().messages.texts(), QStringList{"ホーリーアップ!"});
        QCOMPARE(testsupport::fakes().messages.shown[0].caption, QStringLiteral("Kernel System"));
        QCOMPARE(testsupport::fakes().messages.shown[0].flags, 32u);
        QCOMPARE(Form1->TimeLimit, 99);
        Form1->TimeLimit = 10;
        click();
        QCOMPARE(testsupport::fakes().messages.shown.size(), 1);
        QCOMPARE(Form1->TimeLimit, 10);
    }

    // Runs last: EXIT closes the main window.
    void exitClosesTheMainWindow()
    {
        Form1->Panel2->Show();
        // The first release, at (10, 60), is below the 25-pixel bottom end, so the window stays
        // open. The second, at (121, 25), is exactly on the corner and counts.
        QTest::mousePress(Form1->Panel4, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(Form1->Panel4, Qt::LeftButton, {}, QPoint(10, 60));
        QVERIFY(Form1->Visible());
        QTest::mousePress(Form1->Panel4, Qt::LeftButton, {}, QPoint(10, 10));
        QTest::mouseRelease(Form1->Panel4, Qt::LeftButton, {}, QPoint(121, 25));
        QVERIFY(!Form1->Visible());
    }
};

TORVA_TEST_MAIN(TestTitle)
#include "test_title.moc"
