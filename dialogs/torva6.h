// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The yes/no box: はい above いいえ, with a chime at every showing.
#pragma once

#include "dialogs/choicebox.h"

class TForm6 : public TChoiceBox {
public:
    TForm6();

    void FormShow() override;

    int Answer = common::AnswerYes; // common::AnswerYes or AnswerNo
};

extern TForm6 *Form6;
