// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/services.h"

namespace platform {

// A function-local static, built on the first call with every service pointer null; the shorthands
// below call through these pointers unchecked, so each one needs its service set first.
Services &services()
{
    static Services theServices;
    return theServices;
}

int MessageBox(const QString &text, const QString &caption, unsigned flags)
{
    return services().messages->show(text, caption, flags);
}

std::uint32_t GetTickCount()
{
    return services().clock->tickCount();
}

void Sleep(int milliseconds)
{
    services().clock->sleep(milliseconds);
}

void PlaySound(const QString &name, unsigned flags)
{
    services().sound->playSound(name, flags);
}

} // namespace platform
