// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/namevalidator.h"

#include "dialogs/namerules.h"

NameValidator::NameValidator(QObject *parent) : QValidator(parent) {}

// The edit takes back a change that is Invalid and uses the text handed back
// otherwise, so a too long insertion is cut rather than lost.
QValidator::State NameValidator::validate(QString &input, int &pos) const
{
    const dialogs::FittedName fitted = dialogs::fitName(input, pos);
    if (fitted.fit == dialogs::NameFit::Refused) {
        if (OnRefused)
            OnRefused();
        return Invalid;
    }
    input = fitted.text;
    pos = fitted.cursor;
    return Acceptable;
}
