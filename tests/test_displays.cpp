// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which window system the game tries first, and that it always has the other
// one to fall back on.
#include "platform/displays.h"
#include "support/testsupport.h"

#include <QDir>

class TestDisplays : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void platformsToTry_data()
    {
        QTest::addColumn<bool>("x11");
        QTest::addColumn<bool>("wayland");
        QTest::addColumn<int>("scale");
        QTest::addColumn<bool>("gnome");
        QTest::addColumn<bool>("sway");
        QTest::addColumn<QByteArray>("platforms");
        const QByteArray x11First("xcb;wayland"), waylandFirst("wayland;xcb");
        QTest::newRow("X11 session") << true << false << 1 << false << false << x11First;
        QTest::newRow("Wayland with XWayland, scale 1")
            << true << true << 1 << false << false << x11First;
        QTest::newRow("Wayland with XWayland, scale 2")
            << true << true << 2 << false << false << waylandFirst;
        QTest::newRow("GNOME with XWayland, scale 2")
            << true << true << 2 << true << false << x11First;
        QTest::newRow("Wayland without XWayland")
            << false << true << 1 << false << false << waylandFirst;
        QTest::newRow("GNOME without XWayland")
            << false << true << 2 << true << false << waylandFirst;
        QTest::newRow("compositor not answering, X11 there")
            << true << false << 2 << false << false << x11First;
        QTest::newRow("nothing answering: both tried, X11 first")
            << false << false << 1 << false << false << x11First;
        QTest::newRow("sway with XWayland, scale 1")
            << true << true << 1 << false << true << waylandFirst;
        QTest::newRow("sway, compositor not answering")
            << true << false << 1 << false << true << x11First;
    }
    void platformsToTry()
    {
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(int, scale);
        QFETCH(bool, gnome);
        QFETCH(bool, sway);
        QFETCH(QByteArray, platforms);
        QCOMPARE(platform::platformsToTry({x11, wayland, scale, gnome, sway}), platforms);
    }

    // A WAYLAND_DISPLAY nobody listens on is no Wayland session; DISPLAY
    // alone counts, since the X server is asked by Qt itself.
    void probeWithoutCompositor()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", "torva-test-nobody-listens");
        qputenv("DISPLAY", ":987");
        qputenv("XDG_CURRENT_DESKTOP", "ubuntu:GNOME");
        qunsetenv("SWAYSOCK");
        const platform::DisplaySession session = platform::probeDisplaySession();
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(session.x11);
        QVERIFY(!session.wayland);
        QVERIFY(session.gnome);
        QVERIFY(!session.sway);
        // sway's own sessions name it in XDG_CURRENT_DESKTOP, or only set
        // SWAYSOCK for their programs: read from the names alone, without
        // asking any compositor.
        qunsetenv("WAYLAND_DISPLAY");
        qputenv("XDG_CURRENT_DESKTOP", "sway");
        QVERIFY(platform::probeDisplaySession().sway);
        qputenv("XDG_CURRENT_DESKTOP", "KDE");
        qputenv("SWAYSOCK", "/run/user/1000/sway-ipc.sock");
        QVERIFY(platform::probeDisplaySession().sway);
        qunsetenv("SWAYSOCK");
    }
};

TORVA_TEST_MAIN(TestDisplays)
#include "test_displays.moc"
