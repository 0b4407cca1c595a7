// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "musicfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace platform::audio {

namespace {
// Resolved against the program folder and cleaned by add, so a program in /usr/bin gives
// /usr/share/torva.
const QString InstalledFromProgram = QStringLiteral("../share/torva");
}

QStringList musicDataFolders(const QString &programFolder, const QString &builtInFolder)
{
    QStringList folders;
    // Empty folders are skipped and each folder is compared after cleaning, so "/a/b/" and
    // "/a/./b" count once; the first place a folder is added is kept, and that order is the search
    // order.
    const auto add = [&folders](const QString &folder) {
        if (folder.isEmpty())
            return;
        const QString clean = QDir::cleanPath(folder);
        if (!folders.contains(clean))
            folders.append(clean);
    };
    // Without a program folder the relative path would resolve against the current folder, so it
    // is not added.
    if (!programFolder.isEmpty())
        add(QDir(programFolder).filePath(InstalledFromProgram));
    add(builtInFolder);
    add(programFolder);
    return folders;
}

QString findMusicFile(const QString &name, const QStringList &dataFolders)
{
    // An empty name, a name with a slash, or a file in the current folder is returned unchanged,
    // before any data folder is tried.
    if (name.isEmpty() || name.contains(u'/') || QFileInfo(name).isFile())
        return name;
    for (const QString &folder : dataFolders) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isFile())
            return path;
    }
    return name;
}

QStringList programMusicFolders()
{
#ifdef TORVA_DATA_DIR
    const QString builtIn = QStringLiteral(TORVA_DATA_DIR);
#else
    const QString builtIn;
#endif
    // applicationDirPath needs an application object; without one only the built-in folder, if
    // set, is returned.
    const QString program =
        QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
    return musicDataFolders(program, builtIn);
}

} // namespace platform::audio
