// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/application.h"

#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/logging.h"
#include "platform/services.h"

#include <QMap>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <exception>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this wrapper stays global and
// platform::initResources forwards to it.
static void initTorvaResources()
{
    Q_INIT_RESOURCE(torva);
}

namespace platform {
namespace {
// Set by registerForm to the first form created; Run does nothing while it is still null.
TForm *theMainForm = nullptr;
// Kept as setCommandLine received it: entry 0 is the program, which is why ParamCount subtracts
// one.
QStringList theCommandLine;
QMap<int, QCursor> &customCursors()
{
    // A function-local static, so the map exists on first use whatever order the files' statics
    // are initialised in.
    static QMap<int, QCursor> cursors;
    return cursors;
}
} // namespace

QCursor cursorFor(int cursor)
{
    switch (cursor) {
    case crHourGlass:
        return QCursor(Qt::WaitCursor);
    case crNo:
        return QCursor(Qt::ForbiddenCursor);
    default:
        // Numbers other than the two built-in shapes look up the cursors installed by
        // setScreenCursor; a number never installed falls back to the arrow.
        return customCursors().value(cursor, QCursor(Qt::ArrowCursor));
    }
}

void setScreenCursor(int number, const QCursor &cursor)
{
    // Installing under a number already in use replaces the earlier cursor.
    customCursors()[number] = cursor;
}

TForm *mainForm()
{
    return theMainForm;
}

namespace {
// Only ever set, never cleared: once termination has begun it stays in force.
bool theTermination = false;
}

bool terminating()
{
    return theTermination;
}

void beginTermination()
{
    theTermination = true;
    // Unlike quit(), exit() also ends the nested loops of a message shown
    // before the main loop has started.
    QCoreApplication::exit(0);
}

void setCommandLine(const QStringList &arguments)
{
    theCommandLine = arguments;
}

int ParamCount()
{
    // qMax keeps an empty list at 0 instead of -1; for example {"torva", "x"} gives 1.
    return static_cast<int>(qMax<qsizetype>(0, theCommandLine.size() - 1));
}

QString ParamStr(int index)
{
    // An index outside the list gives an empty string instead of failing.
    if (index < 0 || index >= theCommandLine.size())
        return {};
    return theCommandLine.at(index);
}

void initResources()
{
    initTorvaResources();
}

} // namespace platform

TApplication *Application = nullptr;

TorvaQApplication::TorvaQApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TorvaQApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        // A std::exception escaping a handler is reported and the event counts as unhandled, so
        // the loop goes on; exceptions of other types are not caught here.
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // Before the TApplication object exists there is no message box to use, so the report goes
        // to the startup log.
        if (Application)
            Application->ShowException(error);
        else
            platform::warn(lcStartup(), QString::fromUtf8(error.what()));
    }
    return false;
}

void TApplication::Initialize()
{
    platform::initResources();
    platform::installFonts();
    useClassicLook();
    // Qt then never ends the loop when its last window closes; the loop ends only through explicit
    // calls such as beginTermination.
    QApplication::setQuitOnLastWindowClosed(false);
}

void TApplication::useClassicLook()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("windows")));
    QPalette palette = QApplication::style()->standardPalette();
    palette.setColor(QPalette::Window, clr::Silver);
    palette.setColor(QPalette::Button, clr::Silver);
    palette.setColor(QPalette::WindowText, clr::Black);
    palette.setColor(QPalette::ButtonText, clr::Black);
    palette.setColor(QPalette::Base, clr::White);
    palette.setColor(QPalette::Text, clr::Black);
    palette.setColor(QPalette::Light, clr::White);
    palette.setColor(QPalette::Midlight, QColor(0xdf, 0xdf, 0xdf));
    palette.setColor(QPalette::Mid, clr::Gray);
    palette.setColor(QPalette::Dark, clr::Gray);
    palette.setColor(QPalette::Shadow, clr::Black);
    // Disabled texts are grey; the style etches them with the light colour.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(QPalette::Disabled, role, clr::Gray);
    QApplication::setPalette(palette);
}

void TApplication::registerForm(TForm *form)
{
    // Only the first form registered becomes the main one; later CreateForm calls leave it
    // unchanged.
    if (!platform::theMainForm)
        platform::theMainForm = form;
}

void TApplication::Run()
{
    if (!platform::theMainForm)
        return;
    // Shown from inside the loop, so that whatever ends the loop also ends
    // the nested loops of messages shown while the window first appears.
    QTimer::singleShot(0, platform::theMainForm, [] { platform::theMainForm->show(); });
    QApplication::exec();
}

int TApplication::MessageBox(const QString &text, const QString &caption, unsigned flags)
{
    // The answer is whatever the messages service returns for the pressed button.
    return platform::services().messages->show(text, caption, flags);
}

// The standard report: the message followed by a full stop, under the title.
void TApplication::ShowException(const std::exception &error)
{
    MessageBox(QString::fromUtf8(error.what()) + QLatin1Char('.'), Title, platform::MB_ICONERROR);
}
