// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The services the game runs with: the real clock, Qt message boxes, the
// primary screen, the keyboard, and the sound output.
#pragma once

#include "platform/services.h"

#include <QFont>

namespace platform {

class RealClock : public Clock {
public:
    std::uint32_t tickCount() override;
    void sleep(int milliseconds) override;
    QDateTime localNow() override;
};

class QtMessageBoxes : public MessageBoxes {
public:
    int show(const QString &text, const QString &caption, unsigned flags) override;
};

// A message box is at least as wide as its caption needs in the title bar:
// the caption's width in the title font, the window icon and the title
// bar's buttons.
constexpr int TitleBarAllowance = 112;
int messageBoxWidthForCaption(int captionWidth);
QFont titleBarFont();

class QtScreen : public Screen {
public:
    QSize size() override;
};

class QtKeyboard : public Keyboard {
public:
    bool shiftDown() override;
};

// Fills services() with the real implementations.
void installRealServices();

} // namespace platform
