// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sex box and the yes/no box share: a black box with a white
// rounded frame, two bold white captions and the blinking pointer beside the
// selected one. The mouse or Up and Down select, a click, Return or Space
// confirms, and nothing else lets the box close.
#pragma once

#include "common/commondefs.h"
#include "platform/form.h"

class TChoiceBox : public TForm {
public:
    TShape *Shape1;
    TLabel *Label1; // the first choice
    TLabel *Label2; // the second choice
    TImage *Image1; // the pointer
    TTimer *Timer1; // blinks the pointer

    // Selects the first choice and places the box; a box may add to it.
    virtual void FormShow();
    void FormCloseQuery(bool &CanClose);
    void FormKeyDown(int &Key, TShiftState Shift);
    void Label1MouseMove(TShiftState Shift, int X, int Y);
    void Label2MouseMove(TShiftState Shift, int X, int Y);
    void Label1Click();
    void Label2Click();
    void Timer1Timer();

    bool Decided = false;

protected:
    // One of the two choices: its text and the size of its label.
    struct Choice {
        QString text;
        int width;
        int height;
    };
    // Whether the pointer is stacked under the two captions or over them.
    enum class PointerStacking { UnderCaptions, OverCaptions };

    // Borderless, black, on top, keys previewed; the caption is never shown.
    // `choice` is the box's own field that keeps the answer. Makes the
    // frame, the two captions and the pointer, stacked as `stacking` says,
    // and the blink timer, and connects their events to the handlers above:
    // a box is whole once this returns.
    TChoiceBox(const QString &caption, int &choice, const Choice &first, const Choice &second,
               PointerStacking stacking);

private:
    TShape *frame();
    TLabel *captionLabel(int top, const Choice &choice);
    TImage *pointer();
    // Blinks the pointer; runs from creation and is never stopped.
    TTimer *blinkTimer();
    void connectHandlers();

    void select(int choice);
    void confirm(int choice);

    int &choice_;
};
