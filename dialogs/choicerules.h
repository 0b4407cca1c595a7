// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the two small choice boxes, without any widget.
#pragma once

#include "common/commondefs.h"

#include <QPoint>
#include <QSize>

namespace dialogs {

// The box's field holds one of common::FirstChoice, common::SecondChoice
// and, in the sex box, common::HiddenChoice.
using common::FirstChoice;
using common::HiddenChoice;
using common::SecondChoice;

constexpr int Caption1Top = 16;
constexpr int Caption2Top = 56;
// The pointer sits a little lower than the caption it points at.
constexpr int PointerOffset = 3;
// Above the window, out of sight: minus the pointer's height.
constexpr int PointerOutOfSightTop = -common::PointerSize;

// Where the pointer's top goes beside the first or the second caption.
int pointerTop(int choice);

struct KeyOutcome {
    bool select = false;  // the pointer moves to `choice`
    bool confirm = false; // the box is answered with the current choice
    int choice = FirstChoice;
};

// Return and Space confirm, Up and Down select without wrapping round;
// every other key does nothing. No key reaches the hidden choice.
KeyOutcome afterKey(int key, int choice);

// Vertically centred and four fifths of the way across the free width:
// the right side of the screen. Integer divisions, the fifth taken first.
QPoint placement(QSize screen, QSize window);

} // namespace dialogs
