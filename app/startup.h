// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's start: single instance, the six windows, the message loop.
#pragma once

// Creates Form1, the main window, then Form2 to Form6, in that order.
void createWindows();

// The whole program; returns the process's exit code.
int runTorva(int argc, char **argv);
