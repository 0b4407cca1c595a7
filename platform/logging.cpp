// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/logging.h"

#include <cstdio>

Q_LOGGING_CATEGORY(lcStartup, "torva.startup")
Q_LOGGING_CATEGORY(lcRecords, "torva.records")
Q_LOGGING_CATEGORY(lcAudio, "torva.audio")
Q_LOGGING_CATEGORY(lcFonts, "torva.fonts")
Q_LOGGING_CATEGORY(lcLanguage, "torva.language")

namespace platform {

// Written straight to standard error rather than through the message
// handler, so that the line reads the same in the game and under Qt Test,
// which takes the handler over.
void warn(const QLoggingCategory &category, const QString &message)
{
    if (category.isWarningEnabled())
        std::fprintf(stderr, "TORVA: %s\n", qPrintable(message));
}

} // namespace platform
