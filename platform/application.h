// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The application object: title, window creation, the message loop, message
// boxes and the standard report of an exception that escapes a handler.
#pragma once

#include <QApplication>
#include <QCursor>
#include <QString>
#include <QStringList>

class TForm;

namespace platform {

// The screen's cursors: the built-in shapes (crDefault, crHourGlass, crNo)
// and the custom ones installed under positive numbers.
QCursor cursorFor(int cursor);
void setScreenCursor(int number, const QCursor &cursor);

// The window created first; closing it ends the message loop.
TForm *mainForm();

// The command line as the windows read it: ParamStr(0) is the program.
void setCommandLine(const QStringList &arguments);
int ParamCount();
QString ParamStr(int index);

// Compiled-in pictures, cursors and sounds.
void initResources();

// Set once the game is ending (the main window closed, or the desktop asked
// it to end): modal windows give up at once, waits and message boxes are
// skipped, so whatever was running unwinds and the loop can end.
bool terminating();
void beginTermination();

} // namespace platform

// A QApplication that reports exceptions escaping event handlers and goes on.
class TorvaQApplication : public QApplication {
public:
    TorvaQApplication(int &argc, char **argv);
    bool notify(QObject *receiver, QEvent *event) override;
};

class TApplication {
public:
    QString Title;

    // Sets the classic look, then everything else the windows need.
    void Initialize();
    // The classic look alone: the "windows" style with a silver palette
    // whose disabled texts are grey and etched in white.
    static void useClassicLook();
    template <class T> void CreateForm(T *&global)
    {
        global = new T();
        registerForm(global);
    }
    // Shows the main window and runs the loop until it has closed.
    void Run();
    int MessageBox(const QString &text, const QString &caption, unsigned flags);
    void ShowException(const std::exception &error);

private:
    void registerForm(TForm *form);
};

extern TApplication *Application;
