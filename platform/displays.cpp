// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/displays.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <unistd.h>
#include <wayland-client.h>

namespace platform {

namespace {

struct OutputScales {
    int largest = 1;
};

void outputGeometry(void *, wl_output *, int32_t, int32_t, int32_t, int32_t, int32_t, const char *,
                    const char *, int32_t)
{
}
void outputMode(void *, wl_output *, uint32_t, int32_t, int32_t, int32_t) {}
void outputDone(void *, wl_output *) {}
void outputScale(void *data, wl_output *, int32_t factor)
{
    auto *scales = static_cast<OutputScales *>(data);
    scales->largest = std::max(scales->largest, static_cast<int>(factor));
}
void outputName(void *, wl_output *, const char *) {}
void outputDescription(void *, wl_output *, const char *) {}

const wl_output_listener outputListener = {outputGeometry, outputMode, outputDone,
                                           outputScale,    outputName, outputDescription};

void globalAdded(void *data, wl_registry *registry, uint32_t name, const char *interface,
                 uint32_t version)
{
    if (std::strcmp(interface, wl_output_interface.name) != 0 || version < 2)
        return;
    auto *output =
        static_cast<wl_output *>(wl_registry_bind(registry, name, &wl_output_interface, 2));
    wl_output_add_listener(output, &outputListener, data);
}
void globalRemoved(void *, wl_registry *, uint32_t) {}

const wl_registry_listener registryListener = {globalAdded, globalRemoved};

// The largest output scale, or 0 when no compositor answers.
int askWaylandScale()
{
    wl_display *display = wl_display_connect(nullptr);
    if (!display)
        return 0;
    OutputScales scales;
    wl_registry *registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &registryListener, &scales);
    // The first round trip lists the outputs, the second their scales.
    const bool answered = wl_display_roundtrip(display) >= 0 && wl_display_roundtrip(display) >= 0;
    // Disconnecting frees the proxies along with the connection.
    wl_display_disconnect(display);
    return answered ? scales.largest : 0;
}

QtMessageHandler previousHandler = nullptr;
// Why each platform tried could not connect, in the order said ("could not
// connect to display :0"): the one line below ends with it.
QString reasons;

// What a platform says while it is tried is no news: either another one
// takes the windows, or the one line below says that none did, and why.
void holdBack(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        // Qt's plugin loader only repeats that a platform failed; the
        // platform itself has said how.
        if (qstrcmp(context.category, "qt.qpa.plugin") != 0) {
            if (!reasons.isEmpty())
                reasons += QLatin1String("; ");
            reasons += message.section(QLatin1Char('\n'), 0, 0).trimmed();
        }
        return;
    }
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    const QByteArray why =
        reasons.isEmpty() ? QByteArray() : (QLatin1String(" Qt said: ") + reasons).toUtf8();
    std::fprintf(stderr,
                 "TORVA: cannot open the game's windows: no display accepted them "
                 "(DISPLAY=%s, WAYLAND_DISPLAY=%s, tried %s).%s\n",
                 display.isEmpty() ? "unset" : display.constData(),
                 wayland.isEmpty() ? "unset" : wayland.constData(),
                 qgetenv("QT_QPA_PLATFORM").constData(), why.constData());
    std::fflush(stderr);
    _exit(1);
}

} // namespace

DisplaySession probeDisplaySession()
{
    DisplaySession session;
    session.x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    const QStringList names = desktops.split(QLatin1Char(':'));
    session.gnome = names.contains(QLatin1String("GNOME"), Qt::CaseInsensitive);
    session.sway = !qEnvironmentVariableIsEmpty("SWAYSOCK") ||
                   names.contains(QLatin1String("sway"), Qt::CaseInsensitive);
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        // A socket handed over can be connected once only: Qt's.
        session.wayland = true;
    } else if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        const int scale = askWaylandScale();
        session.wayland = scale > 0;
        session.waylandScale = std::max(scale, 1);
    }
    return session;
}

QByteArray platformsToTry(const DisplaySession &session)
{
    if (session.wayland &&
        (!session.x11 || session.sway || (session.waylandScale > 1 && !session.gnome)))
        return "wayland;xcb";
    return "xcb;wayland";
}

void watchPlatformStart()
{
    previousHandler = qInstallMessageHandler(holdBack);
}

void platformStarted()
{
    qInstallMessageHandler(previousHandler);
    reasons.clear();
}

} // namespace platform
