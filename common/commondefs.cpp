// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "common/commondefs.h"

namespace common {

// The whole metres come from integer division, and the centimetres come from the remainder within
// the metre; for example, 1203 px gives 3 and 3, and 3 / 4 gives "3m 0cm".
QString metresAndCentimetresText(int pixels)
{
    return QStringLiteral("%1m %2cm")
        .arg(pixels / PixelsPerMetre)
        .arg(pixels % PixelsPerMetre / PixelsPerCentimetre);
}

QString millimetreText(int pixels)
{
    // Entry i is i × 2.5 mm, indexed by the pixel count itself; the check below keeps the index
    // inside the table.
    static const char *const Texts[PixelsPerCentimetre] = {"0.0", "2.5", "5.0", "7.5"};
    if (pixels < 0 || pixels >= PixelsPerCentimetre)
        return {};
    return QString::fromLatin1(Texts[pixels]);
}

} // namespace common
