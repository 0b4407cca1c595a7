// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midimusic.h"

#include "musicfolders.h"
#include "platform/logging.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QStringList>

#include <fluidsynth.h>

#include <algorithm>

namespace platform::audio {

namespace {

// render() works in slices of at most this many frames, because scratch_ holds exactly that many
// stereo frames; a longer request is split over several turns of its loop.
constexpr int ScratchFrames = 4096;
constexpr std::int64_t MicrosPerSecond = 1000000;
// Passed as the channel to the all-sounds-off and all-notes-off calls, where fluidsynth takes -1
// as every channel.
constexpr int AllChannels = -1;

// Splits at blanks; a double-quoted part is one word.
QStringList words(const QString &command)
{
    QStringList out;
    QString word;
    bool quoted = false, inWord = false;
    for (const QChar c : command) {
        // A quote toggles quoting and also marks a word, so `""` yields an empty word and `a"b
        // c"d` yields `ab cd`; an unclosed quote runs to the end of the command.
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            // inWord is false after the first blank of a run, so several blanks in a row add no
            // empty words.
            if (inWord)
                out << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord)
        out << word;
    return out;
}

} // namespace

std::optional<MusicCommand> parseMusicCommand(const QString &command)
{
    const QStringList parts = words(command);
    // A verb alone or an empty device such as `play ""` is rejected, so every command that passes
    // names a device.
    if (parts.size() < 2 || parts[1].isEmpty())
        return std::nullopt;
    // The verb and options are matched case-insensitively, while the device keeps its case for the
    // comparison with the open piece.
    const QString verb = parts[0].toLower();
    QStringList options;
    for (qsizetype i = 2; i < parts.size(); ++i)
        options << parts[i].toLower();

    MusicCommand parsed;
    parsed.device = parts[1];
    // "notify" counts anywhere after the device and for any verb, so "open F notify" also asks for
    // a notification.
    parsed.notify = options.contains(QStringLiteral("notify"));
    if (verb == u"open")
        parsed.verb = MusicCommand::Verb::Open;
    else if (verb == u"play")
        parsed.verb = MusicCommand::Verb::Play;
    else if (verb == u"stop")
        parsed.verb = MusicCommand::Verb::Stop;
    else if (verb == u"close")
        parsed.verb = MusicCommand::Verb::Close;
    else if (verb == u"seek") {
        parsed.verb = MusicCommand::Verb::Seek;
        // "to" may stand anywhere among the options, and the word after it decides: "seek F to
        // end" gives options ["to","end"] and seekToEnd true; "seek F" or "seek F to middle" gives
        // nothing.
        const qsizetype to = options.indexOf(QStringLiteral("to"));
        const QString where = to >= 0 && to + 1 < options.size() ? options[to + 1] : QString();
        if (where != u"start" && where != u"end")
            return std::nullopt;
        parsed.seekToEnd = where == u"end";
    } else {
        return std::nullopt;
    }
    return parsed;
}

Sequencer::Sequencer(int rate, std::function<void(std::uint64_t)> ended)
    : rate_(rate), ended_(std::move(ended)), scratch_(ScratchFrames * AudioOutput::Channels)
{
}

std::int64_t Sequencer::frameOf(std::int64_t micros) const
{
    // Truncates toward zero: 1,500,000 µs at 44100 Hz gives 66150 frames, so every event falls on
    // a whole frame.
    return micros * rate_ / MicrosPerSecond;
}

void Sequencer::load(std::shared_ptr<const MidiSong> song)
{
    // song must not be null, since its length is read just below; the piece is left stopped at its
    // start.
    song_ = std::move(song);
    next_ = 0;
    position_ = 0;
    end_ = frameOf(song_->lengthMicros);
    playing_ = false;
    sounding_ = false;
}

// Pausing first clears sounding_, so render() stops touching the synthesiser before it is reset
// and the song is dropped.
void Sequencer::unload()
{
    pause();
    if (synth_)
        fluid_synth_system_reset(synth_); // the next piece starts afresh
    song_.reset();
}

// Play resumes from position_ and does not rewind; after a piece has ended, position_ is still at
// end_, so the next render() reports the end at once with this new id.
void Sequencer::play(std::uint64_t id)
{
    if (!song_)
        return;
    playing_ = true;
    sounding_ = true;
    playId_ = id;
}

void Sequencer::pause()
{
    playing_ = false;
    sounding_ = false;
    if (synth_)
        fluid_synth_all_sounds_off(synth_, AllChannels);
}

// sounding_ is left as it is, so after a seek the synthesiser keeps being heard while held notes
// fade; seeking to the end puts next_ past every event, so none of them is sent.
void Sequencer::seek(bool toEnd)
{
    if (!song_)
        return;
    playing_ = false;
    // Notes still held are let go; their release may ring on.
    if (synth_)
        fluid_synth_all_notes_off(synth_, AllChannels);
    next_ = toEnd ? song_->events.size() : 0;
    position_ = toEnd ? end_ : 0;
}

// Events are sent only at slice boundaries, and a slice is cut short at the next event's frame.
// For example, at position_ 1000 with the next event at frame 1300 and 512 frames asked, the first
// slice is 300 frames; the next turn sends that event before going on.
void Sequencer::render(float *out, int frames)
{
    if (!song_ || !sounding_)
        return; // the synthesiser is left idle
    int done = 0;
    while (done < frames) {
        std::int64_t chunk = std::min(frames - done, ScratchFrames);
        if (playing_) {
            const auto &events = song_->events;
            while (next_ < events.size() && frameOf(events[next_].micros) <= position_)
                dispatch(events[next_++]);
            // ended_ runs once, because playing_ is now false. continue goes round again without
            // advancing done, and the rest of the buffer is then filled by the branch below with
            // the notes that still ring.
            if (position_ >= end_) {
                playing_ = false;
                ended_(playId_);
                continue;
            }
            // Any event still waiting lies beyond position_, so until - position_ is positive and
            // each turn advances.
            std::int64_t until = end_;
            if (next_ < events.size())
                until = std::min(until, frameOf(events[next_].micros));
            chunk = std::min(chunk, until - position_);
            position_ += chunk;
        }
        // When the song is not playing but still sounding, the slice keeps its full length and
        // position_ does not move.
        if (synth_) {
            float *buffer = scratch_.data();
            // Left goes to offset 0 and right to offset 1, each with a stride of Channels, which
            // gives interleaved stereo. The synthesiser overwrites the scratch buffer, which is
            // then added to out, as a MusicSource must do.
            fluid_synth_write_float(synth_, int(chunk), buffer, 0, AudioOutput::Channels, buffer, 1,
                                    AudioOutput::Channels);
            float *target = out + std::size_t(done) * AudioOutput::Channels;
            for (std::int64_t i = 0; i < chunk * AudioOutput::Channels; ++i)
                target[i] += buffer[i];
        }
        // Without a synthesiser, time and events still advance (dispatch() returns early), so the
        // end is reported on time in silence.
        done += int(chunk);
    }
}

void Sequencer::dispatch(const MidiEvent &event)
{
    if (!synth_ || event.bytes.empty())
        return;
    const std::uint8_t status = event.bytes[0];
    if (status == 0xF0) {
        // The 0xF0 itself is skipped, so fluidsynth receives only the body; a bare 0xF0 is
        // ignored. The null arguments ask for no response.
        if (event.bytes.size() > 1)
            fluid_synth_sysex(synth_, reinterpret_cast<const char *>(event.bytes.data() + 1),
                              int(event.bytes.size() - 1), nullptr, nullptr, nullptr, 0);
        return;
    }
    const int channel = status & 0x0F;
    // Missing data bytes are read as 0.
    const int a = event.bytes.size() > 1 ? event.bytes[1] : 0;
    const int b = event.bytes.size() > 2 ? event.bytes[2] : 0;
    switch (status & 0xF0) {
    case 0x80:
        fluid_synth_noteoff(synth_, channel, a);
        break;
    case 0x90:
        // A note-on with velocity 0 is a note-off by MIDI convention.
        if (b == 0)
            fluid_synth_noteoff(synth_, channel, a);
        else
            fluid_synth_noteon(synth_, channel, a, b);
        break;
    case 0xA0:
        fluid_synth_key_pressure(synth_, channel, a, b);
        break;
    case 0xB0:
        fluid_synth_cc(synth_, channel, a, b);
        break;
    case 0xC0:
        fluid_synth_program_change(synth_, channel, a);
        break;
    case 0xD0:
        fluid_synth_channel_pressure(synth_, channel, a);
        break;
    case 0xE0:
        // 14-bit value with the low seven bits first: data bytes 0x00, 0x40 give 0 | 64<<7 = 8192,
        // the centre.
        fluid_synth_pitch_bend(synth_, channel, a | (b << 7));
        break;
    // Data bytes without a status, and system messages other than 0xF0, are ignored.
    default:
        break;
    }
}

} // namespace platform::audio

namespace platform {

using audio::MusicCommand;

FluidMusic::FluidMusic(audio::AudioOutput &output) : output_(output)
{
    silentEnd_.setSingleShot(true);
    silentEnd_.setTimerType(Qt::PreciseTimer);
    // When the silent timer runs out, the piece is treated as having reached its end, just as the
    // audio thread would report it.
    QObject::connect(&silentEnd_, &QTimer::timeout, &context_, [this] {
        // Placing the position at the length means a later play has zero time left and ends again
        // at once.
        silentPosition_ = song_ ? song_->lengthMicros : 0;
        silentPlaying_ = false;
        onEnded(lastPlayId_);
    });
}

FluidMusic::~FluidMusic()
{
    // Detaching comes first, so render() is no longer called on a sequencer that is about to be
    // freed. The synthesiser goes after the sequencer that holds it, and the settings it was made
    // from go last.
    if (sequencer_)
        output_.detachMusicSource(sequencer_.get()); // the audio thread lets go of us here
    sequencer_.reset();
    if (synth_)
        delete_fluid_synth(synth_);
    if (settings_)
        delete_fluid_settings(settings_);
}

void FluidMusic::sendString(const QString &command, MciNotifyTarget *callback)
{
    const auto parsed = audio::parseMusicCommand(command);
    if (!parsed)
        return;
    // "close all" acts only when some piece is open, and then it closes that piece.
    const bool all = parsed->verb == MusicCommand::Verb::Close &&
                     parsed->device.compare(QStringLiteral("all"), Qt::CaseInsensitive) == 0;
    const bool isOpenPiece =
        !openName_.isEmpty() && parsed->device.compare(openName_, Qt::CaseInsensitive) == 0;

    if (parsed->verb == MusicCommand::Verb::Open) {
        // Opening the name that is already open does not reload it; the notify check below then
        // reports success.
        if (!isOpenPiece)
            open(parsed->device);
        if (openName_.isEmpty() || !parsed->notify)
            return;
    } else {
        // With "a.mid" open, "stop b.mid" does nothing and posts no notification.
        if (!isOpenPiece && !(all && !openName_.isEmpty()))
            return; // not open: nothing to do
        switch (parsed->verb) {
        case MusicCommand::Verb::Play:
            play(parsed->notify, callback);
            return; // its notification comes at the end of the piece
        case MusicCommand::Verb::Seek:
            seek(parsed->seekToEnd);
            break;
        case MusicCommand::Verb::Stop:
            stop();
            break;
        case MusicCommand::Verb::Close:
            close();
            break;
        // Unreachable here, because Open is handled above; it is listed to cover the enum.
        case MusicCommand::Verb::Open:
            break;
        }
    }
    // Other commands asked to notify are complete at once.
    if (parsed->notify && callback)
        post(callback, MCI_NOTIFY_SUCCESSFUL);
}

bool FluidMusic::isPlaying() const
{
    if (!output_.isOpen())
        return silentPlaying_;
    bool playing = false;
    // playing_ is written by the audio thread, so it is read under the output's lock.
    if (sequencer_)
        output_.locked([&] { playing = sequencer_->playing(); });
    return playing;
}

int FluidMusic::lengthMs() const
{
    // Truncated: 90,999,999 µs gives 90999 ms.
    return song_ ? int(song_->lengthMicros / 1000) : -1;
}

void FluidMusic::open(const QString &name)
{
    // On failure, the piece already open stays open and untouched.
    const QStringList folders = audio::programMusicFolders();
    auto song = audio::loadMidiFile(audio::findMusicFile(name, folders));
    if (!song) {
        // Missing or not a MIDI file: no music, said once per piece.
        static QStringList reported;
        if (!reported.contains(name, Qt::CaseInsensitive)) {
            reported.append(name);
            platform::warn(
                lcAudio(),
                QStringLiteral("cannot play %1 (missing or not a MIDI file in %2), "
                               "no music")
                    .arg(name,
                         (QStringList{QDir::currentPath()} + folders).join(QStringLiteral(", "))));
        }
        return;
    }
    if (!openName_.isEmpty())
        close(); // one piece at a time: the new one takes over
    openName_ = name;
    song_ = std::make_shared<const audio::MidiSong>(std::move(*song));
    silentPosition_ = 0;
    silentPlaying_ = false;

    // Without a device, the song is kept for the silent clock and no sequencer is made.
    if (!output_.ensureOpen())
        return;
    // The result is not needed here: with no synthesiser, the sequencer still keeps time and
    // reports the end.
    ensureSynth();
    if (!sequencer_) {
        sequencer_ =
            std::make_unique<audio::Sequencer>(output_.sampleRate(), [this](std::uint64_t playId) {
                // ended runs on the audio thread, so it only queues onEnded onto context_'s
                // thread.
                QMetaObject::invokeMethod(
                    &context_, [this, playId] { onEnded(playId); }, Qt::QueuedConnection);
            });
        output_.locked([&] { sequencer_->setSynth(synth_); });
    }
    output_.locked([&] { sequencer_->load(song_); });
    output_.setMusicSource(sequencer_.get());
}

void FluidMusic::play(bool notify, MciNotifyTarget *callback)
{
    // A new request with notify displaces the one waiting, which is told it was superseded.
    if (pending_ && notify)
        finishPending(MCI_NOTIFY_SUPERSEDED);
    // Ids only increase, so onEnded ignores the end of any earlier play.
    const std::uint64_t playId = ++lastPlayId_;
    if (notify && callback)
        pending_ = Pending{callback, playId};
    else if (pending_)
        pending_->playId = playId; // the earlier request now waits for this play's end

    if (output_.isOpen())
        output_.locked([&] { sequencer_->play(playId); });
    else
        startSilentClock();
}

void FluidMusic::seek(bool toEnd)
{
    // A seek ends any waiting request as aborted; without a device the clock stops and the
    // position jumps.
    finishPending(MCI_NOTIFY_ABORTED);
    if (output_.isOpen()) {
        output_.locked([&] { sequencer_->seek(toEnd); });
    } else {
        stopSilentClock();
        silentPosition_ = toEnd ? song_->lengthMicros : 0;
    }
}

void FluidMusic::stop()
{
    finishPending(MCI_NOTIFY_ABORTED);
    if (output_.isOpen())
        output_.locked([&] { sequencer_->pause(); });
    else
        stopSilentClock();
}

void FluidMusic::close()
{
    finishPending(MCI_NOTIFY_ABORTED);
    if (output_.isOpen())
        output_.locked([&] { sequencer_->unload(); });
    else
        stopSilentClock();
    openName_.clear();
    song_.reset();
}

bool FluidMusic::ensureSynth()
{
    // Only one attempt is made per FluidMusic; later calls return its answer.
    if (synthTried_)
        return synth_ != nullptr;
    synthTried_ = true;
    const QByteArray fromEnvironment = qgetenv(SoundFontVariable);
    const QByteArray path =
        fromEnvironment.isEmpty() ? QByteArray(DefaultSoundFont) : fromEnvironment;
    if (!QFileInfo::exists(QFile::decodeName(path)) || !fluid_is_soundfont(path.constData())) {
        platform::warn(lcAudio(), QStringLiteral("no soundfont at %1, the music is silent")
                                      .arg(QString::fromLocal8Bit(path)));
        return false;
    }
    settings_ = new_fluid_settings();
    // The synthesiser runs at the rate the device granted, or at the preferred rate, so that
    // frameOf() and the rendered audio agree.
    fluid_settings_setnum(settings_, "synth.sample-rate", output_.sampleRate());
    fluid_settings_setnum(settings_, "synth.gain", SynthGain);
    // Only the instruments a piece selects are read from the soundfont, not
    // all of its 140 MB of samples.
    fluid_settings_setint(settings_, "synth.dynamic-sample-loading", 1);
    synth_ = new_fluid_synth(settings_);
    if (!synth_ || fluid_synth_sfload(synth_, path.constData(), 1) == FLUID_FAILED) {
        platform::warn(lcAudio(),
                       QStringLiteral("cannot load the soundfont %1, the music is silent")
                           .arg(QString::fromLocal8Bit(path)));
        // settings_ is kept after a failure and freed by the destructor.
        if (synth_)
            delete_fluid_synth(synth_);
        synth_ = nullptr;
        return false;
    }
    return true;
}

void FluidMusic::finishPending(int code)
{
    if (!pending_)
        return;
    post(pending_->target, code);
    pending_.reset();
}

void FluidMusic::post(MciNotifyTarget *target, int code)
{
    // Queued, so the target hears only after the current command has returned; it must still exist
    // by then.
    QMetaObject::invokeMethod(
        &context_, [target, code] { target->MciNotify(code); }, Qt::QueuedConnection);
}

void FluidMusic::onEnded(std::uint64_t playId)
{
    if (!pending_ || pending_->playId != playId)
        return; // stopped, superseded or replayed meanwhile
    MciNotifyTarget *target = pending_->target;
    pending_.reset();
    // Called directly: the caller is already on context_'s thread, through the queue or the timer.
    target->MciNotify(MCI_NOTIFY_SUCCESSFUL);
}

void FluidMusic::startSilentClock()
{
    if (!song_)
        return;
    stopSilentClock(); // a play while playing goes on from here
    silentPlaying_ = true;
    silentClock_.start();
    // For example, a 90 s piece at 30 s starts a 60000 ms timer; a piece already at its end gives
    // 0 and ends at once.
    const std::int64_t left = std::max<std::int64_t>(song_->lengthMicros - silentPosition_, 0);
    silentEnd_.start(int(left / 1000));
}

void FluidMusic::stopSilentClock()
{
    if (silentPlaying_ && song_) {
        // Elapsed time is folded in and capped at the length: 30 s plus 12.5 s elapsed gives 42.5
        // s.
        silentPosition_ = std::min<std::int64_t>(
            silentPosition_ + silentClock_.nsecsElapsed() / 1000, song_->lengthMicros);
    }
    silentPlaying_ = false;
    silentEnd_.stop();
}

} // namespace platform
