// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/titlerules.h"

#include "common/commondefs.h"

#include <climits>

namespace game {

bool releaseInside(int x, int y, int width, int height)
{
    // x == width counts as inside although it lies one pixel past the button's last column.
    return x >= 0 && x <= width && y >= 0 && y <= height;
}

bool parseInteger(const QString &text, int &value)
{
    qsizetype i = 0;
    // Only spaces are skipped; a leading tab makes the text fail the digit check below.
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    QString rest = text.mid(i);
    bool negative = false;
    // The sign comes before any hexadecimal prefix: "-$1F" reads as -31, while "$-1F" fails.
    if (rest.startsWith(QLatin1Char('-')) || rest.startsWith(QLatin1Char('+'))) {
        negative = rest.startsWith(QLatin1Char('-'));
        rest = rest.mid(1);
    }
    int base = 10;
    if (rest.startsWith(QLatin1Char('$'))) {
        base = 16;
        rest = rest.mid(1);
    } else if (rest.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        rest = rest.mid(2);
    }
    // A text that is only a sign or a prefix, such as "-" or "0x", holds no digits and fails.
    if (rest.isEmpty())
        return false;
    const QString digits =
        base == 10 ? QStringLiteral("0123456789") : QStringLiteral("0123456789abcdefABCDEF");
    // Every character must be a digit of the chosen base, so trailing blanks, a second sign or
    // "1.5" fail here.
    for (const QChar c : rest) {
        if (!digits.contains(c))
            return false;
    }
    bool ok = false;
    // The conversion still fails on magnitudes too large for 64 bits.
    const qlonglong magnitude = rest.toLongLong(&ok, base);
    if (!ok)
        return false;
    const qlonglong signedValue = negative ? -magnitude : magnitude;
    // The range is checked in 64 bits before narrowing: "2147483648" fails, while "-2147483648"
    // gives INT_MIN.
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

int timeLimitFromParameters(const QStringList &parameters, int current)
{
    // Any other command line, including none at all, keeps the current limit.
    if (parameters.size() != 2 || parameters.at(0) != QLatin1String("/TimeToWin"))
        return current;
    int value = 0;
    // A bad or out-of-range number gives the default, not `current`, so "/TimeToWin abc" undoes
    // the Holy-up limit as well.
    if (!parseInteger(parameters.at(1), value) || value < MinTimeLimit || value > MaxTimeLimit)
        return common::DefaultTimeLimit;
    return value;
}

} // namespace game
