// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/fakes.h"

namespace platform {

// Every requested wait is recorded, zero and negative ones too, but only a positive one moves
// ticks on: sleep(-5) leaves tickCount() as it was.
void FakeClock::sleep(int milliseconds)
{
    sleeps.append(milliseconds);
    if (milliseconds > 0)
        ticks += static_cast<std::uint32_t>(milliseconds);
}

int FakeMessageBoxes::show(const QString &text, const QString &caption, unsigned flags)
{
    shown.append({text, caption, flags});
    // The box is recorded before onShow runs, so the callback can find it as shown.last().
    if (onShow)
        onShow(shown.last());
    // The low four bits choose the buttons; any box other than yes/no returns IDOK and uses up no
    // answer.
    if ((flags & 0x0Fu) != MB_YESNO)
        return IDOK;
    if (answers.empty())
        return IDNO;
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

QStringList FakeMessageBoxes::texts() const
{
    QStringList result;
    for (const ShownMessage &message : shown)
        result.append(message.text);
    return result;
}

QStringList FakeSound::names() const
{
    QStringList result;
    for (const Call &call : calls)
        result.append(call.name);
    return result;
}

void FakeMusic::sendString(const QString &command, MciNotifyTarget *callback)
{
    commands.append(command);
    // A command without a callback leaves the last one in place, so finish() still reaches the
    // play that asked for notify.
    if (callback)
        lastCallback = callback;
}

void FakeMusic::finish(int code)
{
    if (lastCallback)
        lastCallback->MciNotify(code);
}

void FakeServices::install()
{
    Services &s = services();
    s.clock = &clock;
    s.messages = &messages;
    s.sound = &sound;
    s.music = &music;
    s.screen = &screen;
    s.keyboard = &keyboard;
}

// Clock ticks and time, screen size and shift state keep their values.
void FakeServices::clear()
{
    clock.sleeps.clear();
    messages.shown.clear();
    messages.answers.clear();
    messages.onShow = nullptr;
    sound.calls.clear();
    sound.beeps.clear();
    music.commands.clear();
    music.lastCallback = nullptr;
}

} // namespace platform
