// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The pull game's rules without a window: slowing down, the texts of the
// length, the clock and the cursor frames.
#include "game/pullrules.h"
#include "support/testsupport.h"

#include <cstdint>

// Tests the pull game's pure functions in the game namespace. No form is created for any of these
// checks.
class TestPullRules : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fix the step for each band of speed. Speeds 1 to 20 give a step of 1, and each
    // further 20 adds 1 up to 100. After that, 101 to 200 give 6, 201 to 500 give 12, and anything
    // above gives 60. Each band includes its upper border, so 20 gives 1 and 21 gives 2.
    void decelerationStep_data()
    {
        QTest::addColumn<int>("speed");
        QTest::addColumn<int>("step");
        QTest::newRow("stopped") << 0 << 0;
        QTest::newRow("1") << 1 << 1;
        QTest::newRow("20") << 20 << 1;
        QTest::newRow("21") << 21 << 2;
        QTest::newRow("40") << 40 << 2;
        QTest::newRow("41") << 41 << 3;
        QTest::newRow("60") << 60 << 3;
        QTest::newRow("61") << 61 << 4;
        QTest::newRow("80") << 80 << 4;
        QTest::newRow("81") << 81 << 5;
        QTest::newRow("100") << 100 << 5;
        QTest::newRow("101") << 101 << 6;
        QTest::newRow("200") << 200 << 6;
        QTest::newRow("201") << 201 << 12;
        QTest::newRow("500") << 500 << 12;
        QTest::newRow("501") << 501 << 60;
        QTest::newRow("huge") << 100000 << 60;
    }
    void decelerationStep()
    {
        QFETCH(int, speed);
        QFETCH(int, step);
        QCOMPARE(game::decelerationStep(speed), step);
    }

    void resultText_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("metres");
        // Four pixels make a centimetre and 400 make a metre, and each remainder is dropped. For
        // 1234, that is 3×400 = 1200, leaving 34, and 34/4 = 8 cm with 2 px dropped. metresText
        // keeps only the whole metres.
        QTest::newRow("nothing") << 0 << QStringLiteral("記録： 0m 0cm") << "0";
        QTest::newRow("under a centimetre") << 3 << QStringLiteral("記録： 0m 0cm") << "0";
        QTest::newRow("just under a metre") << 399 << QStringLiteral("記録： 0m 99cm") << "0";
        QTest::newRow("one metre") << 400 << QStringLiteral("記録： 1m 0cm") << "1";
        QTest::newRow("799") << 799 << QStringLiteral("記録： 1m 99cm") << "1";
        QTest::newRow("1234") << 1234 << QStringLiteral("記録： 3m 8cm") << "3";
    }
    void resultText()
    {
        QFETCH(int, pixels);
        QFETCH(QString, text);
        QFETCH(QString, metres);
        QCOMPARE(game::resultText(pixels), text);
        QCOMPARE(game::metresText(pixels), metres);
    }

    void clock_data()
    {
        // Start and now are unsigned millisecond counts, and the expected elapsed time is their
        // difference.
        QTest::addColumn<uint>("start");
        QTest::addColumn<uint>("now");
        QTest::addColumn<int>("timeLimit");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<int>("left");
        QTest::addColumn<bool>("up");
        // Seconds left is the limit minus the whole seconds elapsed, so 10999 ms against 10 s
        // leaves 10 − 10 = 0. Time is up only once that value goes below zero, so 11000 ms gives
        // −1. A negative limit is already up at zero elapsed.
        QTest::newRow("first tick") << 5000u << 5000u << 10 << 0 << 10 << false;
        QTest::newRow("just under a second") << 5000u << 5999u << 10 << 999 << 10 << false;
        QTest::newRow("one second") << 5000u << 6000u << 10 << 1000 << 9 << false;
        QTest::newRow("last moment") << 5000u << 15999u << 10 << 10999 << 0 << false;
        QTest::newRow("eleven seconds") << 5000u << 16000u << 10 << 11000 << -1 << true;
        // The difference is taken modulo 2^32. From 0xFFFFF000 to 0x1000 is 4096 + 4096 = 8192 ms,
        // which is 8 whole seconds and leaves 2. In the next row, 4096 + 7928 = 12024 ms gives 10
        // − 12 = −2.
        QTest::newRow("across the wrap") << 0xFFFFF000u << 0x00001000u << 10 << 8192 << 2 << false;
        QTest::newRow("up across the wrap")
            << 0xFFFFF000u << 0x00001EF8u << 10 << 12024 << -2 << true;
        QTest::newRow("limit 0") << 0u << 999u << 0 << 999 << 0 << false;
        QTest::newRow("limit 0 up") << 0u << 1000u << 0 << 1000 << -1 << true;
        QTest::newRow("negative limit") << 0u << 0u << -1 << 0 << -1 << true;
        // The elapsed time here is the largest value an int holds. Dividing 2147483647 by 1000
        // gives 2147483 whole seconds, one more than the limit, so the result is −1 and time is
        // up.
        QTest::newRow("largest limit") << 0u << 0x7FFFFFFFu << 2147482 << 2147483647 << -1 << true;
    }
    void clock()
    {
        QFETCH(uint, start);
        QFETCH(uint, now);
        QFETCH(int, timeLimit);
        QFETCH(int, elapsed);
        QFETCH(int, left);
        QFETCH(bool, up);
        QCOMPARE(game::elapsedSince(now, start), elapsed);
        QCOMPARE(game::secondsLeft(timeLimit, elapsed), left);
        QCOMPARE(game::timeIsUp(elapsed, timeLimit), up);
    }

    // Frames 1, 5 and 9 switch to cursors 1, 2 and 3; 12 goes back to 0.
    void cursorFrames()
    {
        // Each tick's nextFrame is fed back in, and fourteen ticks are run from frame 0. The final
        // frame of 1, rather than 14, shows that the count went back to its start along the way.
        QList<int> cursors;
        int frame = 0;
        for (int tick = 0; tick < 14; ++tick) {
            const game::CursorTick next = game::nextCursorFrame(frame);
            cursors.append(next.cursor);
            frame = next.nextFrame;
        }
        QCOMPARE(cursors, (QList<int>{0, 1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 0}));
        QCOMPARE(frame, 1);
    }

    void strip_data()
    {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("leaves");
        // The strip's left edge 88, right edge 232 and bottom 377 all count as inside it. Only the
        // bottom limits y, so a point above the top does not leave.
        QTest::newRow("middle") << 150 << 100 << false;
        QTest::newRow("left edge") << 88 << 100 << false;
        QTest::newRow("right edge") << 232 << 100 << false;
        QTest::newRow("left of it") << 87 << 100 << true;
        QTest::newRow("right of it") << 233 << 100 << true;
        QTest::newRow("at the bottom") << 150 << 377 << false;
        QTest::newRow("below the bottom") << 150 << 378 << true;
        QTest::newRow("above the top") << 150 << -5 << false;
    }
    void strip()
    {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, leaves);
        QCOMPARE(game::leavesStrip(x, y, 88, 232, 377), leaves);
    }

    void lineAndBlackArea()
    {
        // The line stays at the bottom value itself. It wraps to 0 only once it passes the bottom.
        QCOMPARE(game::wrapLine(377, 377), 377);
        QCOMPARE(game::wrapLine(378, 377), 0);
        // 313 px bring the black area to the bottom; it follows once more,
        // then stays below the window.
        QCOMPARE(game::followBlackArea(300, 313, 377), 377);
        QCOMPARE(game::followBlackArea(377, 320, 377), 384);
        // Once the black area is at 384, seven pixels below the bottom, further pulling leaves it
        // there.
        QCOMPARE(game::followBlackArea(384, 400, 377), 384);
    }
};

TORVA_TEST_MAIN(TestPullRules)
#include "test_pullrules.moc"
