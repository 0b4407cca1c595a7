// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "midifile.h"

#include <QFile>

#include <algorithm>

namespace platform::audio {

namespace {

constexpr std::uint8_t Meta = 0xFF;
constexpr std::uint8_t SysEx = 0xF0;
constexpr std::uint8_t SysExEscape = 0xF7;
constexpr std::uint8_t MetaEndOfTrack = 0x2F;
constexpr std::uint8_t MetaTempo = 0x51;
constexpr std::uint32_t DefaultTempo = 500000; // microseconds per quarter note
// The MThd body is at least six bytes: format, track count and division, two bytes each.
constexpr int HeaderSize = 6;
// Every chunk starts with a four-byte type and a four-byte big-endian length.
constexpr int ChunkHeader = 8;
constexpr std::int64_t MicrosPerSecond = 1000000;

// One event from any track with its absolute tick; tempo changes are flagged and only build the
// tick-to-time map, never reaching the song.
struct TimedEvent {
    std::uint64_t tick = 0;
    bool isTempo = false;
    std::uint32_t tempo = 0;
    std::vector<std::uint8_t> bytes;
};

// A bounded cursor over one track's bytes; every read checks the end except peek, which callers
// use only after atEnd is false.
class Reader {
public:
    Reader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}
    bool atEnd() const { return pos_ >= size_; }
    bool byte(std::uint8_t &out)
    {
        if (pos_ >= size_)
            return false;
        out = data_[pos_++];
        return true;
    }
    std::uint8_t peek() const { return data_[pos_]; }
    // A variable-length quantity: seven bits per byte, a set high bit meaning more follow, at most
    // four bytes; for example 0x81 0x00 gives 128. A fifth continuation byte or running out of
    // data fails.
    bool varLen(std::uint32_t &out)
    {
        out = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b;
            if (!byte(b))
                return false;
            out = (out << 7) | (b & 0x7F);
            if (!(b & 0x80))
                return true;
        }
        return false;
    }
    bool take(std::uint32_t count, std::vector<std::uint8_t> &out)
    {
        // Compared with the bytes left rather than pos_ + count, so a huge count cannot overflow.
        if (count > size_ - pos_)
            return false;
        out.insert(out.end(), data_ + pos_, data_ + pos_ + count);
        pos_ += count;
        return true;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

int dataBytes(std::uint8_t status)
{
    const std::uint8_t kind = status & 0xF0;
    // Program change (0xC0) and channel pressure (0xD0) carry one data byte; every other channel
    // message carries two.
    return (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
}

// Reads one track's events into `out`; returns the tick where it ends.
std::uint64_t readTrack(Reader in, std::vector<TimedEvent> &out)
{
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (!in.atEnd()) {
        std::uint32_t delta;
        if (!in.varLen(delta))
            break;
        tick += delta;
        if (in.atEnd())
            break;
        std::uint8_t status = in.peek();
        // A data byte where a status is expected reuses the last channel status and is left unread
        // for take; with no running status in force the track is abandoned.
        if (status < 0x80) {
            if (!running)
                break;
            status = running;
        } else {
            in.byte(status);
        }

        if (status == Meta) {
            // Meta and SysEx events cancel running status.
            running = 0;
            std::uint8_t type;
            std::uint32_t length;
            std::vector<std::uint8_t> body;
            if (!in.byte(type) || !in.varLen(length) || !in.take(length, body))
                break;
            if (type == MetaEndOfTrack)
                return tick;
            if (type == MetaTempo && body.size() >= 3) {
                TimedEvent tempo{tick, true, 0, {}};
                // A 24-bit value in microseconds per quarter note; a zero tempo is dropped.
                tempo.tempo = (std::uint32_t(body[0]) << 16) | (body[1] << 8) | body[2];
                if (tempo.tempo > 0)
                    out.push_back(std::move(tempo));
            }
        } else if (status == SysEx || status == SysExEscape) {
            running = 0;
            std::uint32_t length;
            // Stored with a leading 0xF0 so the bytes form a whole SysEx message; a trailing 0xF7
            // is removed, and escape packets are read past but not kept.
            TimedEvent sysex{tick, false, 0, {SysEx}};
            if (!in.varLen(length) || !in.take(length, sysex.bytes))
                break;
            if (!sysex.bytes.empty() && sysex.bytes.back() == SysExEscape)
                sysex.bytes.pop_back();
            if (status == SysEx)
                out.push_back(std::move(sysex));
        } else if (status >= 0xF0) {
            break; // not allowed in a file
        } else {
            running = status;
            TimedEvent event{tick, false, 0, {status}};
            if (!in.take(dataBytes(status), event.bytes))
                break;
            out.push_back(std::move(event));
        }
    }
    // A malformed event or running out of bytes ends the track early, keeping what was read so
    // far.
    return tick;
}

std::uint32_t be32(const std::uint8_t *p)
{
    return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}

std::uint16_t be16(const std::uint8_t *p)
{
    return std::uint16_t((p[0] << 8) | p[1]);
}

} // namespace

std::optional<MidiSong> parseMidi(const QByteArray &bytes)
{
    const auto *data = reinterpret_cast<const std::uint8_t *>(bytes.constData());
    const std::size_t size = bytes.size();
    if (size < ChunkHeader + HeaderSize || !bytes.startsWith("MThd"))
        return std::nullopt;
    const std::uint32_t headerLength = be32(data + 4);
    if (headerLength < HeaderSize)
        return std::nullopt;
    // The division follows the format and track count in the header body.
    const std::uint16_t division = be16(data + ChunkHeader + 4);
    if (division == 0)
        return std::nullopt;

    std::vector<TimedEvent> events;
    std::uint64_t endTick = 0;
    bool anyTrack = false;
    // Chunks are walked from the end of the declared header; other chunk types are skipped, a
    // leftover shorter than a chunk header is ignored, and a length past the data is cut to what
    // remains, ending the loop.
    for (std::size_t pos = ChunkHeader + std::size_t(headerLength); pos + ChunkHeader <= size;) {
        const std::size_t body = pos + ChunkHeader;
        const std::size_t length = std::min<std::size_t>(be32(data + pos + 4), size - body);
        if (bytes.mid(qsizetype(pos), 4) == "MTrk") {
            anyTrack = true;
            std::vector<TimedEvent> track;
            // The song ends at the latest end tick of any track.
            endTick = std::max(endTick, readTrack(Reader(data + body, length), track));
            events.insert(events.end(), std::make_move_iterator(track.begin()),
                          std::make_move_iterator(track.end()));
        }
        pos = body + length;
    }
    if (!anyTrack)
        return std::nullopt;
    // Tracks were appended in order, so at equal times the first track's
    // events (the tempo map of a type 1 file) come first.
    std::stable_sort(events.begin(), events.end(),
                     [](const TimedEvent &a, const TimedEvent &b) { return a.tick < b.tick; });

    // Ticks to microseconds: by the tempo map, or fixed for SMPTE timing.
    const bool smpte = division & 0x8000;
    // Start of the current tempo segment: its tick and its time in microseconds.
    std::uint64_t baseTick = 0;
    std::int64_t baseMicros = 0;
    std::uint32_t tempo = DefaultTempo;
    auto micros = [&](std::uint64_t tick) -> std::int64_t {
        if (smpte) {
            // The high byte holds minus the frame rate as a signed byte, e.g. 0xE7 is -25, giving
            // 25 frames per second; 29 is taken as 29.97. A ticks-per-frame of zero counts as one.
            const int fps = -std::int8_t(division >> 8);
            const double framesPerSecond = fps == 29 ? 29.97 : fps;
            const int ticksPerFrame = division & 0xFF;
            return std::int64_t(double(tick) * MicrosPerSecond /
                                (framesPerSecond * std::max(ticksPerFrame, 1)));
        }
        // Metric timing: ticks since the last tempo change times microseconds per quarter, over
        // ticks per quarter. With division 480 at the default tempo, tick 960 gives 960 * 500000 /
        // 480 = 1000000, one second.
        return baseMicros + std::int64_t((tick - baseTick) * tempo / division);
    };

    MidiSong song;
    for (TimedEvent &event : events) {
        if (event.isTempo) {
            // Measured at the old tempo before it changes, so events after the change continue
            // from this point; the sort keeps the ticks non-decreasing.
            baseMicros = micros(event.tick);
            baseTick = event.tick;
            tempo = event.tempo;
            continue;
        }
        song.events.push_back(MidiEvent{micros(event.tick), std::move(event.bytes)});
    }
    // The length is timed at whatever tempo was last in force.
    song.lengthMicros = micros(endTick);
    return song;
}

std::optional<MidiSong> loadMidiFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A file that cannot be opened gives no song, the same as bytes that fail to parse.
    return parseMidi(file.readAll());
}

} // namespace platform::audio
