// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sex choice box: おとこ above おんな, and a hidden third answer on an
// invisible strip between them.
#pragma once

#include "dialogs/choicebox.h"

class TForm5 : public TChoiceBox {
public:
    TForm5();

    TLabel *Label3; // the invisible strip

    void Label3MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y);
    void Label3Click();

    int PlayerSex = common::SexMale; // common::SexMale, SexFemale or SexNeither
};

extern TForm5 *Form5;
