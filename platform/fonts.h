// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The windows were designed with Japanese Windows fonts. Each design name is
// mapped here, inside the program, to a font Debian ships, whatever the
// user's font configuration says about the design name.
#pragma once

#include <QString>

#include <thread>

// The names of the fonts the windows were designed with; a window names its
// fonts by these alone.
namespace designfont {
inline const QString MsPGothic = QStringLiteral("ＭＳ Ｐゴシック");
// The fixed-pitch Gothic, in either language: its figures are half an em
// wide, so they fit boxes laid out for the design fonts' narrower glyphs
// where the usual substitute's do not.
inline const QString MsGothic = QStringLiteral("ＭＳ ゴシック");
inline const QString System = QStringLiteral("System");
inline const QString Fixedsys = QStringLiteral("Fixedsys");
inline const QString Arial = QStringLiteral("Arial");
} // namespace designfont

namespace platform {

// The font Debian ships that stands in for a design name in the current
// language (see language.h); any other name is taken as it is.
QString fontFamily(const QString &designName);

// Checks that the fonts are there; says so once on standard error if not.
void installFonts();

// Reading the system's font configuration takes milliseconds before the
// first text can be measured. This reads it on a thread of its own while the
// application connects to the display. Made before the application object;
// wait() before the first font is used.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader &) = delete;
    FontConfigurationReader &operator=(const FontConfigurationReader &) = delete;
    void wait();

private:
    std::thread thread_;
};

} // namespace platform
