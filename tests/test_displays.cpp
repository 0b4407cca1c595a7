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
        QTest::addColumn<QByteArray>("platforms");
        QTest::newRow("X11 session") << true << false << 1 << QByteArray("xcb;wayland");
        QTest::newRow("Wayland with XWayland, scale 1")
            << true << true << 1 << QByteArray("xcb;wayland");
        QTest::newRow("Wayland with XWayland, scale 2")
            << true << true << 2 << QByteArray("wayland;xcb");
        QTest::newRow("Wayland without XWayland")
            << false << true << 1 << QByteArray("wayland;xcb");
        QTest::newRow("compositor not answering, X11 there")
            << true << false << 2 << QByteArray("xcb;wayland");
        QTest::newRow("nothing answering: both tried, X11 first")
            << false << false << 1 << QByteArray("xcb;wayland");
    }
    void platformsToTry()
    {
        QFETCH(bool, x11);
        QFETCH(bool, wayland);
        QFETCH(int, scale);
        QFETCH(QByteArray, platforms);
        QCOMPARE(platform::platformsToTry({x11, wayland, scale}), platforms);
    }

    // A WAYLAND_DISPLAY nobody listens on is no Wayland session; DISPLAY
    // alone counts, since the X server is asked by Qt itself.
    void probeWithoutCompositor()
    {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", QDir::tempPath().toLocal8Bit());
        qputenv("WAYLAND_DISPLAY", "torva-test-nobody-listens");
        qputenv("DISPLAY", ":987");
        const platform::DisplaySession session = platform::probeDisplaySession();
        qputenv("XDG_RUNTIME_DIR", runtime);
        QVERIFY(session.x11);
        QVERIFY(!session.wayland);
    }
};

TORVA_TEST_MAIN(TestDisplays)
#include "test_displays.moc"
