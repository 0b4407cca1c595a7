// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "mixer.h"
#include "platform/logging.h"

#include <QCoreApplication>
#include <QTimer>

#include <SDL.h>

#include <algorithm>

namespace platform::audio {

namespace {

// Given to SDL as the name the audio device shows for this program.
const char *const AppName = "TORVA";

void closeSharedOutput()
{
    AudioOutput::shared().close();
}

} // namespace

AudioOutput &AudioOutput::shared()
{
    static AudioOutput output;
    // Runs once, on the first call. The post routine is added only if an application object exists
    // then; otherwise the destructor closes the output at static destruction.
    static const bool closesWithApp = [] {
        // Stop the audio thread while the application object still exists.
        if (QCoreApplication::instance())
            qAddPostRoutine(closeSharedOutput);
        return true;
    }();
    Q_UNUSED(closesWithApp);
    return output;
}

AudioOutput::~AudioOutput()
{
    close();
}

bool AudioOutput::ensureOpen()
{
    if (state_ != State::Unopened)
        return state_ == State::Open;
    // Marked Failed before trying, so every early return below leaves Failed and later calls
    // return false without retrying.
    state_ = State::Failed;

    // SDL then installs no signal handlers of its own.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, AppName);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        platform::warn(lcAudio(),
                       QStringLiteral("no sound output, playing silently (SDL audio: %1)")
                           .arg(QString::fromUtf8(SDL_GetError())));
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = PreferredRate;
    // callback() reads the stream as floats in native order, so this format must not change.
    want.format = AUDIO_F32SYS;
    want.channels = Channels;
    want.samples = BufferFrames;
    want.callback = &AudioOutput::callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    // Only the rate may differ from the request; rate_ takes the granted value, and later
    // sequencers and synthesisers use it.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device_ == 0) {
        platform::warn(lcAudio(), QStringLiteral("no sound output, playing silently (cannot open "
                                                 "audio device: %1)")
                                      .arg(QString::fromUtf8(SDL_GetError())));
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    rate_ = have.freq;
    state_ = State::Open;
    SDL_PauseAudioDevice(device_, 0);
    // Idle time counts from the opening, not from an earlier busy moment.
    lastBusy_ = std::chrono::steady_clock::now();
    if (idleTimer_)
        idleTimer_->start();
    return true;
}

void AudioOutput::setIdleClose(std::chrono::milliseconds after)
{
    idleClose_ = after;
    if (after.count() <= 0 || !QCoreApplication::instance()) {
        if (idleTimer_)
            idleTimer_->stop();
        return;
    }
    if (!idleTimer_) {
        // Parented to the application, so the QPointer becomes null if the application deletes the
        // timer.
        idleTimer_ = new QTimer(QCoreApplication::instance());
        QObject::connect(idleTimer_, &QTimer::timeout, idleTimer_, [this] { checkIdle(); });
    }
    // Looked at a few times within the idle time, at most once a second.
    using namespace std::chrono_literals;
    // For example, 30 s gives 7.5 s, which is clamped to 1 s; 50 ms gives 12.5 ms, which is raised
    // to 20 ms.
    idleTimer_->setInterval(std::clamp<std::chrono::milliseconds>(after / 4, 20ms, 1000ms));
    if (state_ == State::Open)
        idleTimer_->start();
}

// The device stays open while a sound or a piece is there; after the idle
// time with neither it closes, and the next ensureOpen() opens it again.
void AudioOutput::checkIdle()
{
    // The timer stops itself once the device is closed or idle closing is off.
    if (state_ != State::Open || idleClose_.count() <= 0) {
        idleTimer_->stop();
        return;
    }
    bool busy = false;
    {
        std::lock_guard guard(mutex_);
        // Read under the mutex, because the audio thread clears wave_ when a sound ends.
        busy = wave_ != nullptr || music_ != nullptr;
    }
    const auto now = std::chrono::steady_clock::now();
    if (busy) {
        lastBusy_ = now;
        return;
    }
    if (now - lastBusy_ < idleClose_)
        return;
    // SDL's disk driver records the mix into one file: closing it would
    // start the recording anew, so it stays open.
    if (const char *driver = SDL_GetCurrentAudioDriver(); driver && qstrcmp(driver, "disk") == 0)
        return;
    idleTimer_->stop();
    closeDevice();
    // Unopened rather than Closed, so the next ensureOpen() opens the device again.
    state_ = State::Unopened;
}

void AudioOutput::closeDevice()
{
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOutput::close()
{
    if (idleTimer_)
        idleTimer_->stop();
    if (state_ == State::Open)
        closeDevice();
    // Closed makes every later ensureOpen() return false.
    state_ = State::Closed;
    std::lock_guard guard(mutex_);
    wave_.reset();
    // Marking every wave done wakes all waitWave() callers with true.
    waveDoneId_ = waveId_;
    music_ = nullptr;
    waveEnded_.notify_all();
}

std::uint64_t AudioOutput::startWave(std::shared_ptr<const Samples> samples, bool loop)
{
    if (!isOpen())
        return 0;
    std::lock_guard guard(mutex_);
    // The replaced wave counts as ended; with waveId_ at 3, waiters on 3 wake and the new wave
    // gets 4. Without a device, 0 is returned, and waitWave(0) returns true at once.
    waveDoneId_ = waveId_;
    wave_ = std::move(samples);
    wavePos_ = 0;
    waveLoop_ = loop;
    waveEnded_.notify_all();
    return ++waveId_;
}

void AudioOutput::stopWave()
{
    std::lock_guard guard(mutex_);
    wave_.reset();
    waveDoneId_ = waveId_;
    waveEnded_.notify_all();
}

bool AudioOutput::waitWave(std::uint64_t id, std::chrono::milliseconds timeout)
{
    std::unique_lock lock(mutex_);
    // The predicate guards against spurious wake-ups; false means the timeout came first.
    return waveEnded_.wait_for(lock, timeout, [&] { return waveDoneId_ >= id; });
}

bool AudioOutput::wavePlaying()
{
    std::lock_guard guard(mutex_);
    return wave_ != nullptr;
}

void AudioOutput::setMusicSource(MusicSource *source)
{
    std::lock_guard guard(mutex_);
    music_ = source;
}

void AudioOutput::detachMusicSource(MusicSource *source)
{
    std::lock_guard guard(mutex_);
    if (music_ == source)
        music_ = nullptr;
}

void AudioOutput::callback(void *self, std::uint8_t *stream, int bytes)
{
    auto *out = reinterpret_cast<float *>(stream);
    const int frames = bytes / int(sizeof(float) * Channels);
    // Zeroed first, because the wave and music channels add into the buffer; the sum is clamped
    // afterwards.
    std::fill(out, out + frames * Channels, 0.0f);
    static_cast<AudioOutput *>(self)->mix(out, frames);
    for (int i = 0; i < frames * Channels; ++i)
        out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void AudioOutput::mix(float *out, int frames)
{
    // The lock is held for the whole mix, so locked() and setMusicSource() wait for a callback in
    // progress.
    std::lock_guard guard(mutex_);
    mixWave(out, frames);
    if (music_)
        music_->render(out, frames);
}

void AudioOutput::mixWave(float *out, int frames)
{
    if (!wave_)
        return;
    const Samples &samples = *wave_;
    for (int i = 0; i < frames; ++i) {
        if (wavePos_ >= samples.size()) {
            // An empty looped wave stops here instead of wrapping forever.
            if (!waveLoop_ || samples.empty())
                break;
            wavePos_ = 0;
        }
        const float value = samples[wavePos_++] * WaveGain;
        // The mono sample goes to both channels.
        out[i * Channels] += value;
        out[i * Channels + 1] += value;
    }
    // A finished wave that is not looped is dropped here, which wakes waitWave().
    if (wavePos_ >= samples.size() && (!waveLoop_ || samples.empty())) {
        wave_.reset();
        waveDoneId_ = waveId_;
        waveEnded_.notify_all();
    }
}

} // namespace platform::audio
