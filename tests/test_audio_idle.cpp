// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A game that waits for the player closes its sound device after a few quiet
// seconds, and the next sound opens it again.
#include "audio_fixtures.h"
#include "platform/audio/mixer.h"
#include "platform/audio/wavesound.h"
#include "support/testsupport.h"

using platform::audio::AudioOutput;
using namespace std::chrono_literals;

class TestAudioIdle : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void quietDeviceClosesAndReopensForTheNextSound()
    {
        AudioOutput &output = AudioOutput::shared();
        // Every test here plays through the same shared() output, so each one sets its own idle
        // time before playing; 200 ms of quiet is far below the 5000 ms the checks below wait.
        output.setIdleClose(200ms);
        platform::SdlSound sound(output);
        QVERIFY(sound.registerSound(QStringLiteral("TONE"), fixtures::squareWav(100, 32)));

        sound.playSound(QStringLiteral("TONE"), platform::SND_ASYNC);
        // The device is already open when playSound returns, even though the sound is
        // asynchronous.
        QVERIFY(output.isOpen());
        // This passes only once the tone has ended and the idle time has run out while the event
        // loop turns.
        QTRY_VERIFY_WITH_TIMEOUT(!output.isOpen(), 5000);

        sound.playSound(QStringLiteral("TONE"), platform::SND_ASYNC);
        // The next sound reopens the closed device before playSound returns.
        QVERIFY(output.isOpen());
        QVERIFY(output.wavePlaying());
        QTRY_VERIFY_WITH_TIMEOUT(!output.wavePlaying(), 5000);
    }

    void deviceStaysOpenWhileSomethingPlays()
    {
        AudioOutput &output = AudioOutput::shared();
        output.setIdleClose(200ms);
        platform::SdlSound sound(output);
        QVERIFY(sound.registerSound(QStringLiteral("TONE"), fixtures::squareWav(100, 32)));

        // SND_LOOP keeps the wave playing, so the device never becomes quiet and the idle time
        // never starts.
        sound.playSound(QStringLiteral("TONE"), platform::SND_ASYNC | platform::SND_LOOP);
        QTest::qWait(800); // four idle times
        QVERIFY(output.isOpen());
        QVERIFY(output.wavePlaying());
        // An empty name with no flags stops the looping sound; only from then on can the idle
        // close happen.
        sound.playSound(QString(), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!output.isOpen(), 5000);
    }

    void withoutIdleCloseTheDeviceStaysOpen()
    {
        AudioOutput &output = AudioOutput::shared();
        // A zero idle time turns closing off: 600 ms is three times the 200 ms used above, yet the
        // device stays open.
        output.setIdleClose(0ms);
        platform::SdlSound sound(output);
        QVERIFY(sound.registerSound(QStringLiteral("TONE"), fixtures::squareWav(50, 32)));
        sound.playSound(QStringLiteral("TONE"), platform::SND_ASYNC);
        QTest::qWait(600);
        QVERIFY(output.isOpen());
    }
};

TORVA_TEST_MAIN(TestAudioIdle)
#include "test_audio_idle.moc"
