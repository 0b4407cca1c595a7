// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which of Qt's window-system platforms the game opens its windows on, and
// the one line it says when none of them can be opened.
#pragma once

#include <QByteArray>

namespace platform {

// What the desktop session offers the game.
struct DisplaySession {
    // DISPLAY is set: an X server, or XWayland, may take the game.
    bool x11 = false;
    // A Wayland compositor answered, or hands over its connection itself
    // (WAYLAND_SOCKET).
    bool wayland = false;
    // The largest scale the compositor gave any of its outputs.
    int waylandScale = 1;
    // GNOME Shell (XDG_CURRENT_DESKTOP): natively it places the boxes at the
    // screen's top left and leaves the keyboard on the window clicked.
    bool gnome = false;
    // sway (SWAYSOCK, or XDG_CURRENT_DESKTOP): through XWayland, sway 1.10
    // may show a new window half its size off the frame that takes its
    // clicks, out of the player's reach.
    bool sway = false;
};

// Reads DISPLAY and WAYLAND_DISPLAY and asks the Wayland compositor, if
// there is one, for its outputs' scales.
DisplaySession probeDisplaySession();

// Both platforms in the order to try them, as QT_QPA_PLATFORM takes them.
// X11 first where there is an X server, and XWayland on an unscaled screen:
// the windows keep the places they choose and every compositor keeps the
// boxes above the story with the keyboard. Native Wayland first on a scaled
// screen, where it is sharp and XWayland blurs, except on GNOME, where a
// blurred game beats boxes that lose the keyboard; on sway at any scale,
// where XWayland may leave START out of reach; and where no X server is.
QByteArray platformsToTry(const DisplaySession &session);

// Qt ends the process with a page of its own when no platform could be
// started. From now until platformStarted() its messages are not shown, and
// if it gives up, the game says so in one line, ending with why each
// platform could not connect, and exits with status 1.
void watchPlatformStart();
void platformStarted();

} // namespace platform
