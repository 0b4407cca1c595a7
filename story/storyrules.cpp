// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/storyrules.h"

#include "common/commondefs.h"
#include "platform/colors.h"

namespace story {

// Labels are centred across the width. For a 1024x768 screen and a label1 400 wide, label1 goes to
// (312, 256) and label2's top to (768 / 5) * 3 = 459.
StoryLayout storyPlacement(QSize screen, QSize label1, QSize label2, int panel1Height, QSize label3)
{
    const int w = screen.width();
    const int h = screen.height();
    StoryLayout layout;
    layout.label1 = {(w - label1.width()) / 2, h / 3};
    layout.label2 = {(w - label2.width()) / 2, (h / 5) * 3};
    // The panel is placed above the pointer's first place; the pointer is
    // then moved up by twice its height, where it blinks over the apology.
    const int pointerTop = h - common::PointerSize - PointerBottomGap;
    layout.panel1Top = pointerTop - panel1Height - PanelGap;
    layout.image0 = {(w - common::PointerSize) / 2, pointerTop - 2 * common::PointerSize};
    // Image1 is a child of the panel, so its top is measured from the panel's top, PointerPanelGap
    // above its bottom.
    layout.image1 = {layout.image0.x(), panel1Height - common::PointerSize - PointerPanelGap};
    // The hint's left edge is at two thirds of the width, and its bottom lies on the screen's
    // bottom.
    layout.label3 = {(w / 3) * 2, h - label3.height()};
    return layout;
}

// The waits add up to 2000 ms.
const TitleFade FirstCardFade = {{
    {clr::Gray, 200},
    {clr::Silver, 200},
    {clr::White, 1000},
    {clr::Silver, 200},
    {clr::Gray, 200},
    {clr::Black, 200},
}};

// The waits add up to 2800 ms; the last black step is 800 ms longer than in FirstCardFade.
const TitleFade SecondCardFade = {{
    {clr::Gray, 200},
    {clr::Silver, 200},
    {clr::White, 1000},
    {clr::Silver, 200},
    {clr::Gray, 200},
    {clr::Black, 1000},
}};

QList<int> revealWidths(int naturalWidth)
{
    QList<int> widths;
    // For width 40 this gives 0, 16, 32, and for 48 it gives 0, 16, 32, 48. Width 0 already yields
    // {0}.
    for (int width = 0; width <= naturalWidth; width += RevealStepPixels)
        widths.append(width);
    // This is reached only for a negative width, where the loop never runs.
    if (widths.isEmpty())
        widths.append(0);
    return widths;
}

QString mciOpen(const QString &file)
{
    // mciOpen("TORVAM2.MID") gives "open TORVAM2.MID".
    return QStringLiteral("open ") + file;
}
QString mciPlayNotify(const QString &file)
{
    // The trailing "notify" asks for a report when playback ends, which MciNotify receives.
    return QStringLiteral("play ") + file + QStringLiteral(" notify");
}
QString mciSeekToStart(const QString &file)
{
    return QStringLiteral("seek ") + file + QStringLiteral(" to start");
}
QString mciStop(const QString &file)
{
    return QStringLiteral("stop ") + file;
}
QString mciClose(const QString &file)
{
    return QStringLiteral("close ") + file;
}

} // namespace story
