// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/torva6.h"

#include "dialogs/choicerules.h"
#include "platform/services.h"

#include <QCoreApplication>

TForm6 *Form6 = nullptr;

namespace {
constexpr int Label1Width = 44;
constexpr int Label1Height = 21;
constexpr int Label2Width = 63;
constexpr int Label2Height = 21;

const QString Chime = QStringLiteral("PIRO");
// These flags play the named sound resource without waiting for it to finish, and play nothing if
// the resource is not found.
constexpr unsigned ChimeFlags =
    platform::SND_RESOURCE | platform::SND_ASYNC | platform::SND_NODEFAULT;
} // namespace

TForm6::TForm6()
    : TChoiceBox(QStringLiteral("Y/N"), Answer,
                 {QCoreApplication::translate("TForm6", "はい"), Label1Width, Label1Height},
                 {QCoreApplication::translate("TForm6", "いいえ"), Label2Width, Label2Height},
                 PointerStacking::UnderCaptions)
{
}

void TForm6::FormShow()
{
    // The chime plays before the base setup, and because it is asynchronous it does not delay the
    // showing.
    platform::PlaySound(Chime, ChimeFlags);
    TChoiceBox::FormShow();
}
