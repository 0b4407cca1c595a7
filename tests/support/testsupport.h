// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What every test program shares: a QApplication, the compiled-in resources,
// the fake services and a registry file of its own in a temporary folder.
#pragma once

#include "support/fakes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

namespace testsupport {

// The fakes every test runs against; installed before the tests start.
platform::FakeServices &fakes();

// A fresh temporary folder for this test program (holds the registry file).
QString tempFolder();

// The registry file the tests use, in tempFolder().
QString recordsFile();

// Before a test of the records: the fakes cleared, the services pointed at
// recordsFile() again and no file there.
void startWithoutRecords();

// Creates the six windows once, as the game does at start-up.
void createForms();

// Whether a widget is on screen: shown, and so are its parent and all its
// ancestors up to its window. A control's Visible() is its own flag alone.
inline bool shownOnScreen(const QWidget *widget)
{
    return widget->isVisible();
}

// What the title bar's close button asks of a window: Qt's close(), which the
// form's close query may refuse. A form's Close() is the game's own closing.
inline void closeFromWindowSystem(QWidget *window)
{
    window->close();
}

// Every modal window closes as soon as it shows; the story is left at once, as
// its skip hint allows after a first story played to its end.
void closeModalsAtOnce();

// Catches what goes to standard error while it lives.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture &) = delete;
    StderrCapture &operator=(const StderrCapture &) = delete;
    // What was caught; stops catching.
    QString text();

private:
    void restore();
    QString file_;
    int saved_ = -1;
};

// Sets up the application, resources and fakes, then runs the test object.
int runTests(QObject &test, int argc, char **argv);

} // namespace testsupport

#define TORVA_TEST_MAIN(TestClass)                                                                 \
    int main(int argc, char **argv)                                                                \
    {                                                                                              \
        TorvaQApplication app(argc, argv);                                                         \
        TestClass test;                                                                            \
        return testsupport::runTests(test, argc, argv);                                            \
    }

#include "platform/application.h"
