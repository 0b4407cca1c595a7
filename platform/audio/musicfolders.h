// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Where a piece of music named by its bare file name is found: in the
// current folder first, then in the game's own data folders, so the music
// plays wherever the game is started from.
#pragma once

#include <QString>
#include <QStringList>

namespace platform::audio {

// The game's data folders, best first, for an executable in `programFolder`:
// `programFolder`/../share/torva (an installed game, in bin/ or games/), then
// `builtInFolder` (the data folder of the installation the program was built
// for; skipped when empty), then `programFolder` itself (a game run from its
// build folder, which holds a copy of the pieces). Cleaned, without repeats.
QStringList musicDataFolders(const QString &programFolder, const QString &builtInFolder);

// The file to open for the piece `name`: `name` itself when the current
// folder holds it or when it names a folder of its own; else the path in the
// first of `dataFolders` that holds it; else `name` (which then fails to
// open, as a missing piece does).
QString findMusicFile(const QString &name, const QStringList &dataFolders);

// musicDataFolders() for this program.
QStringList programMusicFolders();

} // namespace platform::audio
