// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "records/recordtexts.h"

#include "common/commondefs.h"

#include <QCoreApplication>

namespace records {

namespace {
// Shown for a length or sex code outside what the game stores.
const QString Unknown = QStringLiteral("?");
} // namespace

QString lengthText(int pixels)
{
    if (pixels < 0)
        return Unknown;
    // Below one centimetre's worth of pixels the length shows in millimetres; from there on it
    // shows as metres and centimetres.
    if (pixels < common::PixelsPerCentimetre)
        return common::millimetreText(pixels) + QStringLiteral("mm");
    return common::metresAndCentimetresText(pixels);
}

QString rankLengthText(int rankIndex, int pixels)
{
    // Only ranks after the first treat 0 as an empty slot: rank 1 with 0 pixels shows nothing,
    // while rank 0 shows "0.0mm".
    if (rankIndex > 0 && pixels == 0)
        return {};
    return lengthText(pixels);
}

QString sexText(int code)
{
    if (code == common::NoRecordSex)
        return {};
    const char *text = nullptr;
    // A stored code is the sex value plus RecordSexOffset; QT_TRANSLATE_NOOP only marks the texts,
    // and the translation happens at the return.
    switch (code - common::RecordSexOffset) {
    case common::SexNeither:
        text = QT_TRANSLATE_NOOP("Records", "ｵｶﾏ");
        break;
    case common::SexMale:
        text = QT_TRANSLATE_NOOP("Records", "男");
        break;
    case common::SexFemale:
        text = QT_TRANSLATE_NOOP("Records", "女");
        break;
    default:
        return Unknown;
    }
    return QCoreApplication::translate("Records", text);
}

} // namespace records
