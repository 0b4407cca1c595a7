// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "audio.h"

namespace platform {

SdlSound &realSound()
{
    static SdlSound sound;
    return sound;
}

FluidMusic &realMusic()
{
    static FluidMusic music;
    return music;
}

} // namespace platform
