// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The virtual key codes the windows test, as a form's key events give them
// (toVirtualKey in form.h). No widget here, so the pure rules may use them.
#pragma once

enum VirtualKey : int {
    VK_RETURN = 13,
    VK_SHIFT = 16,
    VK_ESCAPE = 27,
    VK_SPACE = 32,
    VK_UP = 38,
    VK_DOWN = 40,
    VK_F4 = 115,
    VK_OTHER = 0xFF,
};
