// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rules of the record table that need no window: the table's shape, where a
// new result enters it and the date stamp. The units of length, the
// millimetre texts and the ranked time limit are shared facts, defined in
// common/commondefs.h.
#pragma once

#include "common/commondefs.h"

#include <QDateTime>
#include <QString>

#include <array>

namespace game {

inline constexpr int RecordCount = 3;
// A first place beyond 40 m shows the enhanced SFC mode on the title.
inline constexpr int SfcUnlockLength = 16000;

struct RecordEntry {
    int length = 0; // pixels
    QString name;
    QString date;
    int sex = common::NoRecordSex; // common::recordSexOf(PlayerSex)
};

// Index 0 is rank 1, the best.
using RecordTable = std::array<RecordEntry, RecordCount>;

// Enters `entry` at its place, moving the lower entries down and dropping the
// old third. A result equal to a record goes below it. Returns the rank it got
// (1 to 3), or 0 when it did not rank and the table is unchanged.
int insertRecord(RecordTable &table, const RecordEntry &entry);

// Whether the stored lengths are in order, best first (ties allowed).
bool lengthsInOrder(int first, int second, int third);

// Whether a best length of this many pixels shows the SFC mode check box.
bool unlocksSfcMode(int bestLength);

// The date stamp of a record, "yyyy/m/d  h:nn:ss" with '/' and ':' whatever
// the locale: 5 March 2001 09:07:03 gives "2001/3/5  9:07:03".
QString recordDateText(const QDateTime &moment);

} // namespace game
