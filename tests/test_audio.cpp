// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The real sound output, heard through SDL's "disk" driver: every test reads
// back what the mixer wrote to the file and checks it sample by sample.
#include "audio_fixtures.h"
#include "platform/audio/midimusic.h"
#include "platform/audio/wavesound.h"
#include "support/testsupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using platform::FluidMusic;
using platform::SdlSound;
using platform::audio::AudioOutput;

namespace {

// The mix rate the disk driver is expected to open at; initTestCase checks it, and every
// frame-to-millisecond figure here rests on it.
constexpr int Rate = 44100;
// One frame is a pair of float samples, left and right, so 8 bytes of the file.
constexpr qint64 FrameBytes = 2 * sizeof(float);
// A sample must exceed this in magnitude to count as sound; anything at or below it is silence.
constexpr float Silence = 1e-4f;
const char *const SoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// Truncating conversion: 8820 frames give 8820 * 1000 / 44100 = 200 ms, and 44 frames give 0.
int msOf(qint64 frames)
{
    return int(frames * 1000 / Rate);
}

// Where sound was in a stretch of the output.
struct Heard {
    // Both stay -1 when nothing above Silence was heard, which is what silent() tests.
    qint64 first = -1; // frames from the start of the stretch
    qint64 last = -1;
    float peak = 0;
    bool silent() const { return first < 0; }
    // The span counts first and last inclusively: first 0 and last 8819 make 8820 frames, 200 ms.
    int spanMs() const { return silent() ? 0 : msOf(last - first + 1); }
};

// Reads back the mix that the disk driver writes.
class DiskTap {
public:
    QString path;
    // Frames written so far, with a partly written frame at the end left out by the integer
    // division; tests take this as a mark before acting and then read only what came after it.
    qint64 now() const { return QFileInfo(path).size() / FrameBytes; }
    // Scans from the given frame to the current end of the file; if the file cannot be opened or
    // the seek fails, the result is silent with peak 0.
    Heard since(qint64 frame) const
    {
        QFile file(path);
        Heard heard;
        if (!file.open(QIODevice::ReadOnly) || !file.seek(frame * FrameBytes))
            return heard;
        const QByteArray bytes = file.readAll();
        const auto *samples = reinterpret_cast<const float *>(bytes.constData());
        const qint64 frames = bytes.size() / FrameBytes;
        for (qint64 i = 0; i < frames; ++i) {
            // The louder of the two channels stands for the frame; the peak takes every frame, but
            // first and last only frames above Silence.
            const float v = std::max(std::abs(samples[2 * i]), std::abs(samples[2 * i + 1]));
            heard.peak = std::max(heard.peak, v);
            if (v > Silence) {
                if (heard.first < 0)
                    heard.first = i;
                heard.last = i;
            }
        }
        return heard;
    }
};

// Collects each notification code with the milliseconds since its clock was started; tests start
// the clock before the play, so times read as time from the command.
struct Recorder : platform::MciNotifyTarget {
    QList<int> codes;
    QElapsedTimer clock;
    QList<qint64> times;
    void MciNotify(int wParam) override
    {
        codes << wParam;
        times << clock.elapsed();
    }
};

} // namespace

class TestAudio : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    DiskTap tap;
    std::unique_ptr<SdlSound> sound;
    // One player for all pieces, as in the game (the soundfont loads once).
    std::unique_ptr<FluidMusic> player;

    // An empty name stops whatever wave is playing, and the 60 ms wait lets that stop reach the
    // mix before the test takes its mark.
    void quiet()
    {
        sound->playSound(QString(), 0);
        QTest::qWait(60);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        tap.path = dir.filePath(QStringLiteral("mix.raw"));
        // Both variables are set before anything opens the shared output, so it mixes into
        // tap.path.
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(tap.path));
        // Pieces are opened by bare name, so writeTune's TUNE.MID and the tap's mix.raw are found
        // in this folder.
        QDir::setCurrent(dir.path());

        sound = std::make_unique<SdlSound>(AudioOutput::shared());
        // The first argument is the length in ms, as durationMs of TONE shows; the peak checks
        // below expect TONE at 0.25 and LOUD at 0.5 of the wave gain.
        QVERIFY(sound->registerSound(QStringLiteral("TONE"), fixtures::squareWav(200, 32)));
        QVERIFY(sound->registerSound(QStringLiteral("LOUD"), fixtures::squareWav(200, 64)));
        QVERIFY(sound->registerSound(QStringLiteral("LONG"), fixtures::squareWav(1000, 32)));
        QVERIFY(sound->registerSound(QStringLiteral("TICK"), fixtures::squareWav(50, 32)));
        QVERIFY(sound->registerSound(QStringLiteral("CRITICAL"), fixtures::squareWav(100, 32)));
        // JUNK is not registered, yet its name is still played in a row of
        // unknownOrEmptyNamePlaysNothing.
        QVERIFY(!sound->registerSound(QStringLiteral("JUNK"), QByteArray("RIFFnonsense")));

        player = std::make_unique<FluidMusic>(AudioOutput::shared());
        QVERIFY2(AudioOutput::shared().ensureOpen(), "the disk audio driver should open");
        QCOMPARE(AudioOutput::shared().sampleRate(), Rate);
        QCOMPARE(sound->durationMs(QStringLiteral("TONE")), 200);
    }

    // Whatever a test leaves behind, even when it fails half-way.
    void cleanup()
    {
        player->sendString(QStringLiteral("close all"), nullptr);
        sound->playSound(QString(), 0);
    }

    void gameSoundsAreReadable_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ms");
        // Expected lengths in milliseconds of sounds compiled into the resources; the test skips
        // when they are absent.
        QTest::newRow("DO") << QStringLiteral("DO") << 33;
        QTest::newRow("RA") << QStringLiteral("RA") << 69;
        QTest::newRow("PIRO") << QStringLiteral("PIRO") << 234;
    }

    void gameSoundsAreReadable()
    {
        QFETCH(QString, name);
        QFETCH(int, ms);
        if (!QFile::exists(QStringLiteral(":/sounds/%1.wav").arg(name)))
            QSKIP("the game's sounds are not compiled in");
        // A new player with none of initTestCase's registrations, so the length has to come from
        // the compiled-in sound itself.
        SdlSound fresh(AudioOutput::shared());
        QCOMPARE(fresh.durationMs(name), ms);
    }

    void asyncSoundComesOutWithItsLength()
    {
        const qint64 mark = tap.now();
        QElapsedTimer clock;
        clock.start();
        // The lower-case name still finds TONE, since the test expects it heard.
        sound->playSound(QStringLiteral("tone"), platform::SND_ASYNC | platform::SND_NODEFAULT);
        QVERIFY(clock.elapsed() < 150); // returns long before the sound ends
        QTest::qWait(400);
        const Heard heard = tap.since(mark);
        QVERIFY(!heard.silent());
        QVERIFY2(msOf(heard.first) < 150, qPrintable(QString::number(msOf(heard.first))));
        // 200 ms within 5 either way, about 8820 frames give or take 220; the peak is the square's
        // 0.25 scaled by the wave channel's gain.
        QVERIFY2(std::abs(heard.spanMs() - 200) <= 5, qPrintable(QString::number(heard.spanMs())));
        QVERIFY(std::abs(heard.peak - 0.25f * AudioOutput::WaveGain) < 0.01f);
    }

    void syncSoundTakesItsLength()
    {
        QElapsedTimer clock;
        clock.start();
        // Without SND_ASYNC the call blocks: it must take at least 170 of TONE's 200 ms and, on
        // return, leave no wave playing.
        sound->playSound(QStringLiteral("TONE"), platform::SND_RESOURCE | platform::SND_NODEFAULT);
        const qint64 took = clock.elapsed();
        QVERIFY2(took >= 170 && took < 2000, qPrintable(QString::number(took)));
        QVERIFY(!AudioOutput::shared().wavePlaying());
    }

    void loopingSoundGoesOnUntilStopped()
    {
        sound->playSound(QStringLiteral("TICK"), platform::SND_RESOURCE | platform::SND_ASYNC |
                                                     platform::SND_NODEFAULT | platform::SND_LOOP);
        QTest::qWait(50);
        const qint64 mark = tap.now();
        // Waits for the output's own time, not the wall clock's: a loaded
        // machine may mix later, but a sound that stopped after one pass of
        // its 50 ms never reaches 250 ms.
        QVERIFY2(QTest::qWaitFor([&] { return tap.since(mark).spanMs() >= 250; }, 3000),
                 qPrintable(QString::number(tap.since(mark).spanMs())));

        // After the stop, 60 ms pass before the mark so what was already mixed drains; from then
        // on 150 ms must be silent.
        sound->playSound(QString(), 0);
        QTest::qWait(60);
        const qint64 afterStop = tap.now();
        QTest::qWait(150);
        QVERIFY(tap.since(afterStop).silent());
    }

    void newSoundReplacesThePlayingOne()
    {
        const qint64 mark = tap.now();
        // Expected span: about 100 ms of LONG plus LOUD's 200 ms, near 300 ms, accepted between
        // 250 and 450.
        sound->playSound(QStringLiteral("LONG"), platform::SND_ASYNC);
        QTest::qWait(100);
        sound->playSound(QStringLiteral("LOUD"), platform::SND_ASYNC);
        QTest::qWait(600);
        const Heard heard = tap.since(mark);
        // LONG would go on for a second; it stops when LOUD (200 ms) starts,
        // and the two are never heard together (0.25 + 0.5, each at the wave
        // channel's gain).
        QVERIFY2(heard.spanMs() > 250 && heard.spanMs() < 450,
                 qPrintable(QString::number(heard.spanMs())));
        QVERIFY(std::abs(heard.peak - 0.5f * AudioOutput::WaveGain) < 0.01f);
    }

    void unknownOrEmptyNamePlaysNothing_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<unsigned>("flags");
        // Rows with and without SND_NODEFAULT alike expect silence, so an unknown name brings no
        // default sound either way.
        QTest::newRow("unknown, no default")
            << QStringLiteral("NOSUCH") << unsigned(platform::SND_ASYNC | platform::SND_NODEFAULT);
        QTest::newRow("unknown, synchronous") << QStringLiteral("NOSUCH") << 0u;
        QTest::newRow("not a wave") << QStringLiteral("JUNK") << unsigned(platform::SND_ASYNC);
        QTest::newRow("empty") << QString() << 0u;
    }

    void unknownOrEmptyNamePlaysNothing()
    {
        QFETCH(QString, name);
        QFETCH(unsigned, flags);
        // LONG is playing when the call is made, so each row also shows that a failed or empty
        // play stops the sound already playing, not only that it adds none.
        sound->playSound(QStringLiteral("LONG"), platform::SND_ASYNC);
        QTest::qWait(50);
        QElapsedTimer clock;
        clock.start();
        sound->playSound(name, flags);
        QVERIFY(clock.elapsed() < 150); // returns long before the sound ends
        QTest::qWait(60);
        const qint64 mark = tap.now();
        QTest::qWait(150);
        QVERIFY(tap.since(mark).silent());
    }

    void criticalStopBeeps()
    {
        quiet();
        qint64 mark = tap.now();
        // An information beep adds nothing to the mix.
        sound->messageBeep(platform::MB_ICONINFORMATION);
        QTest::qWait(200);
        QVERIFY(tap.since(mark).silent());

        mark = tap.now();
        QElapsedTimer clock;
        clock.start();
        // The hand icon's beep returns at once and lasts about 100 ms, the length of the CRITICAL
        // sound registered in initTestCase.
        sound->messageBeep(platform::MB_ICONHAND);
        QVERIFY(clock.elapsed() < 150); // returns long before the sound ends
        QTest::qWait(250);
        const Heard heard = tap.since(mark);
        QVERIFY2(std::abs(heard.spanMs() - 100) <= 5, qPrintable(QString::number(heard.spanMs())));
    }

    // Music: half a second of notes, then the file ends.
    void musicEndsWhenItsDataEnds()
    {
        // Without a General MIDI soundfont the shared player has nothing to render notes with, so
        // the tests that listen for notes are skipped.
        if (!QFile::exists(QString::fromLatin1(SoundFont)))
            QSKIP("no General MIDI soundfont at /usr/share/sounds/sf2/default-GM.sf2");
        quiet();
        writeTune();
        FluidMusic &music = *player;
        Recorder target;
        // Opening reads the file, so openPiece and lengthMs are known before any play; 500 ms is
        // writeTune's default end.
        music.sendString(QStringLiteral("open TUNE.MID"), nullptr);
        QCOMPARE(music.openPiece(), QStringLiteral("TUNE.MID"));
        QCOMPARE(music.lengthMs(), 500);

        const qint64 mark = tap.now();
        target.clock.start();
        // The callback must fire once, with success, between 450 and 750 ms after the play: the
        // 500 ms of data, not the longer release tail.
        music.sendString(QStringLiteral("play TUNE.MID notify"), &target);
        QVERIFY(QTest::qWaitFor([&] { return !target.codes.isEmpty(); }, 3000));
        QCOMPARE(target.codes, QList<int>{platform::MCI_NOTIFY_SUCCESSFUL});
        // The notes' release would ring on for a good while; the end comes
        // with the end of the data.
        QVERIFY2(target.times[0] >= 450 && target.times[0] < 750,
                 qPrintable(QString::number(target.times[0])));
        const qint64 atEnd = tap.now();
        QTest::qWait(100);
        // Sound still present after the notification shows the end was reported while the notes
        // were still ringing.
        QVERIFY2(!tap.since(atEnd).silent(), "the last notes still ring out after the end");
        const Heard played = tap.since(mark);
        QVERIFY(played.peak > 0.01f);
        QVERIFY(msOf(played.first) < 100);

        // The story's loop: back to the start and on again.
        music.sendString(QStringLiteral("seek TUNE.MID to start"), nullptr);
        music.sendString(QStringLiteral("play TUNE.MID notify"), &target);
        QVERIFY(QTest::qWaitFor([&] { return target.codes.size() == 2; }, 3000));
        QCOMPARE(target.codes[1], int(platform::MCI_NOTIFY_SUCCESSFUL));
        // Each pass is timed between consecutive notifications, so the second must also take about
        // the data's 500 ms.
        const qint64 second = target.times[1] - target.times[0];
        QVERIFY2(second >= 450 && second < 750, qPrintable(QString::number(second)));

        // Played to its end, a play without a seek ends at once.
        music.sendString(QStringLiteral("play TUNE.MID notify"), &target);
        QVERIFY(QTest::qWaitFor([&] { return target.codes.size() == 3; }, 1000));
        // The third play starts where the second ended, at the end of the data, so success comes
        // within 100 ms.
        QVERIFY(target.times[2] - target.times[1] < 100);

        music.sendString(QStringLiteral("close TUNE.MID"), nullptr);
        QVERIFY(music.openPiece().isEmpty());
    }

    void stopAbortsAndSilences()
    {
        if (!QFile::exists(QString::fromLatin1(SoundFont)))
            QSKIP("no General MIDI soundfont at /usr/share/sounds/sf2/default-GM.sf2");
        // A 2000 ms tune, so the stop at 300 ms comes well inside it.
        writeTune(2000);
        FluidMusic &music = *player;
        Recorder target;
        target.clock.start();
        music.sendString(QStringLiteral("open TUNE.MID"), nullptr);
        music.sendString(QStringLiteral("play TUNE.MID notify"), &target);
        QTest::qWait(300);
        QVERIFY(music.isPlaying());
        music.sendString(QStringLiteral("stop TUNE.MID"), nullptr);
        QVERIFY(!music.isPlaying());
        QVERIFY(QTest::qWaitFor([&] { return !target.codes.isEmpty(); }, 1000));
        QCOMPARE(target.codes, QList<int>{platform::MCI_NOTIFY_ABORTED});

        // Unlike an end of data, a stop silences the notes: after 100 ms for the mix to catch up,
        // the next 300 ms must be silent.
        QTest::qWait(100);
        const qint64 mark = tap.now();
        QTest::qWait(300);
        const Heard after = tap.since(mark);
        QVERIFY2(after.silent(), qPrintable(QString::number(after.peak)));
        // and no late success for the stopped play
        QCOMPARE(target.codes.size(), 1);
        music.sendString(QStringLiteral("close TUNE.MID"), nullptr);
    }

    void newPlaySupersedesThePendingOne()
    {
        if (!QFile::exists(QString::fromLatin1(SoundFont)))
            QSKIP("no General MIDI soundfont at /usr/share/sounds/sf2/default-GM.sf2");
        writeTune();
        FluidMusic &music = *player;
        Recorder first, second;
        first.clock.start();
        second.clock.start();
        music.sendString(QStringLiteral("open TUNE.MID"), nullptr);
        music.sendString(QStringLiteral("play TUNE.MID notify"), &first);
        // The second play arrives while the first is pending, so the first target hears
        // MCI_NOTIFY_SUPERSEDED and only the second gets success.
        music.sendString(QStringLiteral("play TUNE.MID notify"), &second);
        QVERIFY(QTest::qWaitFor([&] { return !second.codes.isEmpty(); }, 3000));
        QCOMPARE(first.codes, QList<int>{platform::MCI_NOTIFY_SUPERSEDED});
        QCOMPARE(second.codes, QList<int>{platform::MCI_NOTIFY_SUCCESSFUL});
        music.sendString(QStringLiteral("stop TUNE.MID"), nullptr);
        music.sendString(QStringLiteral("close TUNE.MID"), nullptr);
    }

    void missingOrUnopenedPieceDoesNothing_data()
    {
        QTest::addColumn<QStringList>("commands");
        QTest::newRow("missing file") << QStringList{QStringLiteral("open NOFILE.MID"),
                                                     QStringLiteral("play NOFILE.MID notify")};
        // mix.raw is the tap's own output file in the current folder: it exists but does not parse
        // as MIDI.
        QTest::newRow("not a MIDI file")
            << QStringList{QStringLiteral("open mix.raw"), QStringLiteral("play mix.raw notify")};
        QTest::newRow("not opened") << QStringList{QStringLiteral("play TUNE.MID notify")};
        // A seek after close must not bring the piece back for the play that follows.
        QTest::newRow("closed") << QStringList{
            QStringLiteral("open TUNE.MID"), QStringLiteral("close TUNE.MID"),
            QStringLiteral("seek TUNE.MID to start"), QStringLiteral("play TUNE.MID notify")};
        QTest::newRow("unknown command") << QStringList{QStringLiteral("open TUNE.MID"),
                                                        QStringLiteral("rewind TUNE.MID notify"),
                                                        QStringLiteral("close TUNE.MID")};
    }

    void missingOrUnopenedPieceDoesNothing()
    {
        QFETCH(QStringList, commands);
        quiet();
        writeTune();
        FluidMusic &music = *player;
        Recorder target;
        // Every command carries the target, yet none may notify within 800 ms, nothing may play
        // and the mix stays silent.
        for (const QString &command : commands)
            music.sendString(command, &target);
        const qint64 mark = tap.now();
        QTest::qWait(800);
        QVERIFY(target.codes.isEmpty());
        QVERIFY(!music.isPlaying());
        QVERIFY(tap.since(mark).silent());
    }

    void musicWithoutSoundFontKeepsTime()
    {
        quiet();
        writeTune();
        // The variable names a soundfont file that does not exist, and a separate FluidMusic is
        // built while it is set, so the shared player keeps its soundfont.
        qputenv(FluidMusic::SoundFontVariable, QFile::encodeName(dir.filePath("none.sf2")));
        FluidMusic music(AudioOutput::shared());
        Recorder target;
        target.clock.start();
        const qint64 mark = tap.now();
        music.sendString(QStringLiteral("open TUNE.MID"), nullptr);
        music.sendString(QStringLiteral("play TUNE.MID notify"), &target);
        const bool notified = QTest::qWaitFor([&] { return !target.codes.isEmpty(); }, 3000);
        // The variable is removed before any QVERIFY, since a failing check returns from the test
        // and would leave it set for the tests that follow.
        qunsetenv(FluidMusic::SoundFontVariable);
        QVERIFY(notified);
        // Without a soundfont the piece still takes its 500 ms and reports success, but writes
        // nothing audible.
        QCOMPARE(target.codes, QList<int>{platform::MCI_NOTIFY_SUCCESSFUL});
        QVERIFY2(target.times[0] >= 450 && target.times[0] < 750,
                 qPrintable(QString::number(target.times[0])));
        QVERIFY(tap.since(mark).silent());
        music.sendString(QStringLiteral("close TUNE.MID"), nullptr);
    }

private:
    void writeTune(int endMs = 500)
    {
        // 480 ticks are 500 ms; a slow-fading instrument (string ensemble)
        // makes the release tail plain to hear.
        constexpr int Strings = 48;
        // Ticks from milliseconds at 480 ticks to 500 ms: 500 ms gives 480 ticks, 2000 ms gives
        // 1920.
        const int end = endMs * 480 / 500;
        std::vector<fixtures::Note> notes;
        // One 160-tick note after another, pitches cycling 60, 64, 68: t = 320 gives (320 / 160) %
        // 3 * 4 = 8, key 68; the default tune has three notes.
        for (int t = 0; t < end; t += 160)
            notes.push_back({t, 160, 60 + (t / 160) % 3 * 4});
        QFile file(dir.filePath(QStringLiteral("TUNE.MID")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(fixtures::midiFile(notes, end, Strings));
    }
};

TORVA_TEST_MAIN(TestAudio)
#include "test_audio.moc"
