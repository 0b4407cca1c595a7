// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/choicerules.h"

#include "platform/virtualkeys.h"

namespace dialogs {

namespace {
constexpr int PlacementParts = 5;
constexpr int PlacementPartsLeft = 4;
} // namespace

int pointerTop(int choice)
{
    // Any choice other than SecondChoice, including HiddenChoice, maps to the first caption: 19
    // for the first, 59 for the second.
    return (choice == SecondChoice ? Caption2Top : Caption1Top) + PointerOffset;
}

KeyOutcome afterKey(int key, int choice)
{
    switch (key) {
    case VK_RETURN:
    case VK_SPACE:
        // A confirming key keeps the current choice and never moves the pointer.
        return {false, true, choice};
    case VK_UP:
        return {true, false, FirstChoice};
    case VK_DOWN:
        return {true, false, SecondChoice};
    default:
        return {false, false, choice};
    }
}

QPoint placement(QSize screen, QSize window)
{
    // Taking the fifth first matters for odd widths: a free width of 923 gives 184 × 4 = 736, not
    // 738.
    const int left = (screen.width() - window.width()) / PlacementParts * PlacementPartsLeft;
    const int top = (screen.height() - window.height()) / 2;
    return {left, top};
}

} // namespace dialogs
