// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/rankingrules.h"

namespace game {

int insertRecord(RecordTable &table, const RecordEntry &entry)
{
    for (int slot = 0; slot < RecordCount; ++slot) {
        // Slots are tried from the best down and only a strictly longer result beats one, so a tie
        // moves on to the slot below.
        if (entry.length > table[slot].length) {
            // Copying from the bottom upwards reads each entry before it is overwritten; the old
            // last entry is the one lost.
            for (int lower = RecordCount - 1; lower > slot; --lower)
                table[lower] = table[lower - 1];
            table[slot] = entry;
            return slot + 1;
        }
    }
    return 0;
}

bool lengthsInOrder(int first, int second, int third)
{
    return first >= second && second >= third;
}

bool unlocksSfcMode(int bestLength)
{
    return bestLength > SfcUnlockLength;
}

QString recordDateText(const QDateTime &moment)
{
    const QDate date = moment.date();
    const QTime time = moment.time();
    // The year is padded to four figures and minutes and seconds to two, while month, day and hour
    // are left unpadded.
    return QStringLiteral("%1/%2/%3  %4:%5:%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(date.month())
        .arg(date.day())
        .arg(time.hour())
        .arg(time.minute(), 2, 10, QLatin1Char('0'))
        .arg(time.second(), 2, 10, QLatin1Char('0'));
}

} // namespace game
