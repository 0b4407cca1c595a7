// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/startup.h"

#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "dialogs/torva6.h"
#include "game/torva1.h"
#include "platform/application.h"
#include "platform/displays.h"
#include "platform/fonts.h"
#include "platform/instanceguard.h"
#include "platform/language.h"
#include "platform/logging.h"
#include "platform/realservices.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "records/torva4.h"
#include "story/torva2.h"

#include <QCoreApplication>
#include <QLocale>
#include <QSocketNotifier>

#include <csignal>
#include <exception>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

const QString ApplicationTitle = QStringLiteral("TORVA");

// SIGTERM, SIGINT and SIGHUP close the main window the normal way, so the
// records are saved. The handler only writes a byte; the GUI thread reads it.
int signalSocket[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalSocket[0], &byte, 1);
}

void closeMainWindowOnSignals()
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalSocket) != 0)
        return;
    auto *notifier = new QSocketNotifier(signalSocket[1], QSocketNotifier::Read, qApp);
    QObject::connect(notifier, &QSocketNotifier::activated, qApp, [notifier] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(signalSocket[1], &byte, 1);
        notifier->setEnabled(false);
        // The main window closes the normal way, which saves the records,
        // and the game ends: open stories, dialogs and messages give up. A
        // main window not shown yet has loaded nothing: closing it would save
        // an empty table over the records, so it is left alone.
        if (Form1 && Form1->Visible())
            Form1->Close();
        platform::beginTermination();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signalNumber : {SIGTERM, SIGINT, SIGHUP})
        sigaction(signalNumber, &action, nullptr);
}

} // namespace

// All six windows exist before the loop starts, so every handler, the main
// window's show handler first, may use any of them.
void createWindows()
{
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
    Application->CreateForm(Form3);
    Application->CreateForm(Form4);
    Application->CreateForm(Form5);
    Application->CreateForm(Form6);
}

// Without any display Qt's platform plugin aborts the process with a page
// of its own; say plainly what is missing instead.
bool haveDisplay()
{
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb") && !platform.startsWith("wayland"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

int runTorva(int argc, char **argv)
{
    if (!haveDisplay()) {
        platform::warn(lcStartup(),
                       QStringLiteral("no display to open the game's windows on (DISPLAY is not "
                                      "set)."));
        return 1;
    }
    // The session decides which window system the game runs on, and the
    // other one is tried when the first cannot connect, unless the player
    // chose with QT_QPA_PLATFORM.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", platform::platformsToTry(platform::probeDisplaySession()));
    platform::FontConfigurationReader fontConfiguration;
    platform::watchPlatformStart();
    TorvaQApplication app(argc, argv);
    platform::platformStarted();
    // Desktops find the game's entry, name and icon by this name: Wayland's
    // app id, and on X11 the class (applicationName below) matches the
    // entry's StartupWMClass.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillon.torva"));
    TApplication application;
    Application = &application;
    platform::setCommandLine(QCoreApplication::arguments());
    platform::installRealServices();
    // Japanese or English, from the locale's UI languages (LANGUAGE first).
    const auto language = platform::languageForUiLanguages(QLocale::system().uiLanguages());
    if (!platform::installLanguage(language))
        platform::warn(lcLanguage(),
                       language == platform::Language::Japanese
                           ? QStringLiteral("Qt's Japanese texts are missing "
                                            "(qt6-translations-l10n); the message boxes' "
                                            "buttons read in English.")
                           : QStringLiteral("the English texts are missing from this build."));
    // Without HOME the records still have a place; say which.
    if (qEnvironmentVariableIsEmpty("HOME") && qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME"))
        platform::warn(lcStartup(), QStringLiteral("HOME is not set; the records are kept in ") +
                                        platform::defaultRegistryFile());

    application.Title = ApplicationTitle;
    QCoreApplication::setApplicationName(ApplicationTitle);
    // From the first moment on, a signal to end ends the game the normal way.
    closeMainWindowOnSignals();
    platform::NamedMutex mutex(ApplicationTitle);
    if (!mutex.tryAcquire()) {
        TApplication::useClassicLook();
        application.MessageBox(QCoreApplication::translate("Startup", "すでに起動しています。"),
                               ApplicationTitle, platform::MB_ICONERROR);
        return 0;
    }
    try {
        fontConfiguration.wait();
        application.Initialize();
        QObject::connect(&app, &QGuiApplication::commitDataRequest, &app, [] {
            if (Form1 && Form1->Visible())
                Form1->Close();
        });
        createWindows();
        application.Run();
        mutex.release();
    } catch (const std::exception &error) {
        application.ShowException(error);
    }
    return 0;
}
