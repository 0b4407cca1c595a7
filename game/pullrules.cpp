// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/pullrules.h"

#include "common/commondefs.h"
#include <QCoreApplication>

namespace game {

namespace {
// Speed bands of the deceleration table, fastest first: the lowest speed of
// each band and the step taken within it.
struct Band {
    int lowestSpeed;
    int step;
};
// The first band whose lowest speed is reached gives the step, so the fastest band must come
// first: speed 150 passes 501 and 201, stops at 101 and slows by 6. Speed 1 slows by 1 and stops
// at 0.
constexpr Band DecelerationTable[] = {
    {501, 60}, {201, 12}, {101, 6}, {81, 5}, {61, 4}, {41, 3}, {21, 2}, {1, 1},
};

constexpr int MillisecondsPerSecond = 1000;

constexpr int FramesPerCycle = 13;
constexpr int Cursor1Frame = 1;
constexpr int Cursor2Frame = 5;
constexpr int Cursor3Frame = 9;
} // namespace

int decelerationStep(int speed)
{
    for (const Band &band : DecelerationTable) {
        if (speed >= band.lowestSpeed)
            return band.step;
    }
    // A speed of 0 or below lies under every band and does not change.
    return 0;
}

QString metresText(int pixels)
{
    return QString::number(pixels / common::PixelsPerMetre);
}

QString resultText(int pixels)
{
    const int metres = pixels / common::PixelsPerMetre;
    // The remainder within the metre becomes whole centimetres, and any rest below a centimetre is
    // dropped.
    const int centimetres = pixels % common::PixelsPerMetre / common::PixelsPerCentimetre;
    return QCoreApplication::translate("Pull", "記録： %1m %2cm").arg(metres).arg(centimetres);
}

int elapsedSince(std::uint32_t now, std::uint32_t start)
{
    // The subtraction wraps in unsigned arithmetic: start 0xFFFFFFFB and now 5 give 10.
    return static_cast<std::int32_t>(now - start);
}

bool timeIsUp(int elapsed, int timeLimit)
{
    // With a limit of 10 time is up from 11000 ms on, so the display holds 0 through 10000 to
    // 10999 ms.
    return elapsed >= timeLimit * MillisecondsPerSecond + MillisecondsPerSecond;
}

int secondsLeft(int timeLimit, int elapsed)
{
    // Integer division: 9500 ms of a 10 s limit leaves 10 - 9 = 1, and 10999 ms leaves 0.
    return timeLimit - elapsed / MillisecondsPerSecond;
}

CursorTick nextCursorFrame(int frame)
{
    // The frames that show a cursor just advance; only frame 12 goes back to 0, and every other
    // frame simply moves on.
    CursorTick tick{frame + 1, 0};
    if (frame == Cursor1Frame)
        tick.cursor = 1;
    else if (frame == Cursor2Frame)
        tick.cursor = 2;
    else if (frame == Cursor3Frame)
        tick.cursor = 3;
    else if (frame == FramesPerCycle - 1)
        tick.nextFrame = 0;
    return tick;
}

bool leavesStrip(int x, int y, int left, int right, int bottom)
{
    return y > bottom || x < left || x > right;
}

int wrapLine(int y, int bottom)
{
    return y > bottom ? 0 : y;
}

int followBlackArea(int top, int pulledPixels, int bottom)
{
    // Once the top has passed the bottom the area stays where it is; until then it sits
    // BlackAreaTop pixels below the pulled length.
    return top > bottom ? top : pulledPixels + BlackAreaTop;
}

RowSpan lineRows(int y, double devicePixelsPerPixel)
{
    // Only an exact scale of 1.0 takes the single row; 1.25 or 2.0 give y - 1 and the two rows
    // around it.
    if (devicePixelsPerPixel == 1.0)
        return {y, 1};
    return {y - 1, 3};
}

} // namespace game
