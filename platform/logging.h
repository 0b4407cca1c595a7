// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game tells on standard error: one line each, "TORVA: " and the
// message, said as a warning of the logging category of the part that says
// it, so that QT_LOGGING_RULES can silence a part ("torva.audio.warning=false")
// or all of them ("torva.*=false").
//
//   torva.startup   no display, no home folder, an error before the windows
//   torva.records   a save of the records that failed
//   torva.audio     no sound output, no soundfont, music that cannot play
//   torva.fonts     a font that is missing
//   torva.language  the texts of a language that are missing
#pragma once

#include <QLoggingCategory>
#include <QString>

Q_DECLARE_LOGGING_CATEGORY(lcStartup)
Q_DECLARE_LOGGING_CATEGORY(lcRecords)
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
Q_DECLARE_LOGGING_CATEGORY(lcFonts)
Q_DECLARE_LOGGING_CATEGORY(lcLanguage)

namespace platform {

// Says `message` unless the logging rules turn the category's warnings off.
void warn(const QLoggingCategory &category, const QString &message);

} // namespace platform
