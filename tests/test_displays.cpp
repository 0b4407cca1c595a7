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
        QTest::addColumn<QByteArray>("platforms");
        const QByteArray x11First("xcb;wayland"), waylandFirst("wayland;xcb");
        QTest::newRow("X11 session") << true << false << 1 << false << x11First;
        QTest::newRow("Wayland with XWayland, scale 1") << true << true << 1 << false << x11First;
        QTest::newRow("Wayland with XWayland, scale 2")
            << true << true << 2 << false << waylandFirst;
        QTest::newRow("GNOME with XWayland, scale 2") << true << true << 2 << true << x11First;
        QTest::newRow("Wayland without XWayland") << false << true << 1 << false << waylandFirst;
        QTest::newRow("GNOME without XWayland") << false << true << 2 << true << waylandFirst;
        QTest::newRow("compositor not answering, X11 there")
            << true << false << 2 << false << x11First;
        QTest::newRow("nothing answering: both tried, X11 first")
            << false << false << 1 << false << x11First;
    }
    void platformsToTry()
    {
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(int, scale);
        QFETCH(bool, gnome);
        QFETCH(QByteArray, platforms);
        QCOMPARE(platform::platformsToTry({x11, wayland, scale, gnome}), platforms);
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
        const platform::DisplaySession session = platform::probeDisplaySession();
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(session.x11);
        QVERIFY(!session.wayland);
        QVERIFY(session.gnome);
    }
};

TORVA_TEST_MAIN(TestDisplays)
#include "test_displays.moc"
