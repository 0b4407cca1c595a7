// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

int main(int argc, char **argv)
{
    return runTorva(argc, argv);
}
