// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The classic colour names. No widget here, so the pure rules may use them.
#pragma once

#include <QColor>

namespace clr {
inline const QColor Black{0, 0, 0};
inline const QColor White{255, 255, 255};
inline const QColor Silver{192, 192, 192};
inline const QColor Gray{128, 128, 128};
inline const QColor Red{255, 0, 0};
inline const QColor Blue{0, 0, 255};
inline const QColor Yellow{255, 255, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor Green{0, 128, 0};
} // namespace clr
