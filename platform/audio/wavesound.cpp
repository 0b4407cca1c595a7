// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "wavesound.h"

#include <QElapsedTimer>
#include <QFile>
#include <QThread>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {

constexpr quint16 FormatPcm = 1;
constexpr quint16 FormatExtensible = 0xFFFE;
// 8-bit samples are unsigned around 128 and 16-bit ones signed, so both scale into -1..1: byte 0
// gives -1, byte 255 gives about 0.992.
constexpr float ByteMidpoint = 128.0f;
constexpr float ShortScale = 32768.0f;
// The bits per sample sit at offset 14 of the fmt body, so a shorter fmt chunk is ignored.
constexpr int FmtMinSize = 16;
constexpr int ChunkHeader = 8;

quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}

} // namespace

std::optional<PcmWave> decodeWav(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || bytes.left(4) != "RIFF" || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;

    int format = 0, channels = 0, rate = 0, bits = 0;
    const char *pcm = nullptr;
    qsizetype pcmBytes = 0;
    // The loop walks chunk by chunk and stops when no whole 8-byte header is left; a later fmt or
    // data chunk overrides an earlier one.
    for (qsizetype pos = 12; pos + ChunkHeader <= size;) {
        const QByteArray id = bytes.mid(pos, 4);
        const qsizetype length = le32(data + pos + 4);
        const qsizetype body = pos + ChunkHeader;
        // The length read from the file may run past the end of the bytes; available limits every
        // read to what is there.
        const qsizetype available = std::min(length, size - body);
        if (id == "fmt " && available >= FmtMinSize) {
            format = le16(data + body);
            channels = le16(data + body + 2);
            rate = int(le32(data + body + 4));
            bits = le16(data + body + 14);
        } else if (id == "data") {
            pcm = data + body;
            pcmBytes = available; // a truncated file plays what it has
        }
        // Odd chunks carry one pad byte: a 3-byte chunk at 12 moves pos to 12 + 8 + 3 + 1 = 24.
        pos = body + length + (length & 1);
    }
    const bool pcmFormat = format == FormatPcm || format == FormatExtensible;
    if (!pcm || !pcmFormat || channels < 1 || rate < 1 || (bits != 8 && bits != 16))
        return std::nullopt;

    PcmWave wave;
    wave.rate = rate;
    wave.channels = channels;
    const int bytesPerFrame = channels * bits / 8;
    // Only whole frames are kept: 10 bytes of 16-bit stereo make 4-byte frames, so 2 frames and 4
    // samples.
    const qsizetype count = pcmBytes / bytesPerFrame * channels;
    wave.samples.resize(count);
    for (qsizetype i = 0; i < count; ++i) {
        wave.samples[i] = bits == 8 ? (quint8(pcm[i]) - ByteMidpoint) / ByteMidpoint
                                    : qFromLittleEndian<qint16>(pcm + 2 * i) / ShortScale;
    }
    return wave;
}

Samples toMono(const PcmWave &wave, int rate)
{
    const int frames = wave.frames();
    Samples mono(frames);
    for (int f = 0; f < frames; ++f) {
        float sum = 0;
        for (int c = 0; c < wave.channels; ++c)
            sum += wave.samples[f * wave.channels + c];
        mono[f] = sum / wave.channels;
    }
    // At the same rate, or with no frames, the channel average is the result.
    if (rate == wave.rate || frames == 0)
        return mono;

    // From 44100 to 22050 the step is 2, so 1000 frames give 500 out frames and out[i] reads
    // mono[2i].
    const double step = double(wave.rate) / rate;
    const auto outFrames = std::size_t(std::llround(double(frames) * rate / wave.rate));
    Samples out(outFrames);
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = i * step;
        // Both indices are clamped, so the last outputs repeat the final input sample instead of
        // reading past it.
        const auto left = std::min(std::size_t(at), mono.size() - 1);
        const auto right = std::min(left + 1, mono.size() - 1);
        const float t = float(at - double(left));
        out[i] = mono[left] + (mono[right] - mono[left]) * t;
    }
    return out;
}

} // namespace platform::audio

namespace platform {

namespace {

const char *const CriticalStop = "CRITICAL";
// How much longer than its length a synchronous sound may take before the
// caller is let go anyway (the device may have stalled).
constexpr int SyncSlackMs = 500;

// find passes the key already upper-cased, so resource names are upper case.
QString resourcePath(const QString &key)
{
    return QStringLiteral(":/sounds/") + key + QStringLiteral(".wav");
}

} // namespace

SdlSound::SdlSound(audio::AudioOutput &output) : output_(output) {}

void SdlSound::playSound(const QString &name, unsigned flags)
{
    // An empty name stops the wave that is playing, as PlaySound does with no sound.
    if (name.isEmpty()) {
        output_.stopWave();
        return;
    }
    // The output is opened before find, so find decodes at the rate of the opened output.
    output_.ensureOpen();
    const auto samples = find(name);
    if (!samples) {
        // There is no default sound to fall back on, so an unknown name
        // only stops what plays, whether SND_NODEFAULT is given or not.
        output_.stopWave();
        return;
    }
    const bool loop = flags & SND_LOOP;
    // A looping sound can't be waited for: it always runs asynchronously.
    const bool async = (flags & SND_ASYNC) || loop;
    // The clock starts before startWave, so the time spent starting counts toward the sound's
    // length.
    QElapsedTimer clock;
    clock.start();
    const std::uint64_t id = output_.startWave(samples, loop);
    if (async)
        return;
    // The end is mixed up to a buffer ahead of being heard, so the call
    // lasts at least the sound's length. Without a device nothing is heard,
    // but the caller keeps its pace.
    const int ms = int(samples->size() * 1000 / output_.sampleRate());
    if (output_.isOpen())
        output_.waitWave(id, std::chrono::milliseconds(ms + SyncSlackMs));
    // Sleeping off what is left makes the call last the sound's length even when waitWave returns
    // early or no device is open.
    const qint64 left = ms - clock.elapsed();
    if (left > 0)
        QThread::msleep(std::uint32_t(left));
}

void SdlSound::messageBeep(unsigned type)
{
    if (type == MB_ICONHAND)
        playSound(QString::fromLatin1(CriticalStop), SND_ASYNC | SND_NODEFAULT);
}

bool SdlSound::registerSound(const QString &name, const QByteArray &wav)
{
    if (!audio::decodeWav(wav))
        return false;
    // Names are matched case-insensitively through upper-case keys.
    const QString key = name.toUpper();
    registered_.insert(key, wav);
    // The old decoded samples are dropped, so the next find decodes the new data.
    cache_.remove(key);
    return true;
}

bool SdlSound::registerSoundFile(const QString &name, const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && registerSound(name, file.readAll());
}

int SdlSound::durationMs(const QString &name)
{
    const auto samples = find(name);
    return samples ? int(samples->size() * 1000 / output_.sampleRate()) : -1;
}

std::shared_ptr<const audio::Samples> SdlSound::find(const QString &name)
{
    // Decoded samples hold the output's rate, so a change of rate empties the whole cache.
    if (cacheRate_ != output_.sampleRate()) {
        cache_.clear();
        cacheRate_ = output_.sampleRate();
    }
    const QString key = name.toUpper();
    if (const auto cached = cache_.constFind(key); cached != cache_.cend())
        return *cached;
    // Registered data is used before the resource of the same name.
    QByteArray bytes = registered_.value(key);
    if (bytes.isEmpty()) {
        QFile file(resourcePath(key));
        if (!file.open(QIODevice::ReadOnly))
            return nullptr;
        bytes = file.readAll();
    }
    const auto wave = audio::decodeWav(bytes);
    if (!wave)
        return nullptr;
    auto samples =
        std::make_shared<const audio::Samples>(audio::toMono(*wave, output_.sampleRate()));
    cache_.insert(key, samples);
    return samples;
}

} // namespace platform
