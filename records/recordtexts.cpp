// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/recordtexts.h"

#include "common/commondefs.h"

#include <QCoreApplication>

namespace records {

namespace {
const QString Unknown = QStringLiteral("?");
} // namespace

QString LengthText(int pixels)
{
    if (pixels < 0)
        return Unknown;
    if (pixels < common::PixelsPerCentimetre)
        return common::MillimetreText(pixels) + QStringLiteral("mm");
    return common::MetresAndCentimetresText(pixels);
}

QString RankLengthText(int rankIndex, int pixels)
{
    if (rankIndex > 0 && pixels == 0)
        return {};
    return LengthText(pixels);
}

QString SexText(int code)
{
    static const char *const Texts[] = {"", QT_TRANSLATE_NOOP("Records", "ｵｶﾏ"),
                                        QT_TRANSLATE_NOOP("Records", "男"),
                                        QT_TRANSLATE_NOOP("Records", "女")};
    if (code < 0 || code >= int(std::size(Texts)))
        return Unknown;
    if (!*Texts[code])
        return {};
    return QCoreApplication::translate("Records", Texts[code]);
}

} // namespace records
