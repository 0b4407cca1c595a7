// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/torva5.h"

#include "dialogs/choicerules.h"

#include <QCoreApplication>

TForm5 *Form5 = nullptr;

namespace {
constexpr int Label1Width = 57;
constexpr int Label1Height = 25;
constexpr int Label2Width = 63;
constexpr int Label2Height = 21;

// The strip lies in the gap under おとこ, black on black.
constexpr int StripLeft = 40;
constexpr int StripTop = 45;
constexpr int StripWidth = 41;
constexpr int StripHeight = 5;
} // namespace

TForm5::TForm5()
    : TChoiceBox(QStringLiteral("Sex"), PlayerSex,
                 {QCoreApplication::translate("TForm5", "おとこ"), Label1Width, Label1Height},
                 {QCoreApplication::translate("TForm5", "おんな"), Label2Width, Label2Height},
                 PointerStacking::OverCaptions)
{
    Label3 = new TLabel(this);
    Label3->setAutoSize(false);
    Label3->setGeometry(StripLeft, StripTop, StripWidth, StripHeight);
    Label3->setColor(clr::Black);
    Label3->setCaption(QStringLiteral("   "));
    Label3->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        Label3MouseDown(b, s, x, y);
    };
    Label3->OnClick = [this] { Label3Click(); };
}

// Pressing on the strip takes the pointer out of sight; the choice stays.
void TForm5::Label3MouseDown(TMouseButton, TShiftState, int, int)
{
    Image1->setTop(dialogs::PointerOutOfSightTop);
    Image1->Hide();
}

void TForm5::Label3Click()
{
    PlayerSex = common::SexNeither;
    Decided = true;
    Close();
}
