// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/testsupport.h"

#include "app/startup.h"
#include "platform/application.h"
#include "platform/services.h"
#include "story/torva2.h"

#include <QFile>

#include <cstdio>
#include <unistd.h>

namespace testsupport {

platform::FakeServices &fakes()
{
    // One set for the whole test program, built on first use and put into services() by runTests.
    static platform::FakeServices theFakes;
    return theFakes;
}

QString tempFolder()
{
    static QTemporaryDir folder;
    return folder.path();
}

QString recordsFile()
{
    return tempFolder() + QStringLiteral("/HKCU.reg");
}

void startWithoutRecords()
{
    fakes().clear();
    // Set again because a test may have pointed registryFile elsewhere; removing the file, even
    // when it is absent, leaves the next read with no records.
    platform::services().registryFile = recordsFile();
    QFile::remove(recordsFile());
}

void createForms()
{
    static bool created = false;
    if (!created) {
        created = true;
        createWindows();
    }
}

void closeModalsAtOnce()
{
    platform::services().modalShown = [](TForm &form) {
        if (&form == Form2)
            Form2->Label3->Show();
        form.Close();
    };
}

StderrCapture::StderrCapture() : file_(tempFolder() + QStringLiteral("/stderr.txt"))
{
    // Flushing first sends what stderr had buffered to its old target; dup keeps that target so
    // restore can bring it back, and after dup2 descriptor 2 stays open on the file though fclose
    // closes the FILE's own descriptor.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    std::FILE *out = std::fopen(qPrintable(file_), "w");
    ::dup2(::fileno(out), STDERR_FILENO);
    std::fclose(out);
}

StderrCapture::~StderrCapture()
{
    restore();
}

QString StderrCapture::text()
{
    restore();
    QFile file(file_);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

void StderrCapture::restore()
{
    // saved_ is -1 once restored, so text() followed by the destructor restores only once.
    if (saved_ < 0)
        return;
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    saved_ = -1;
}

int runTests(QObject &test, int argc, char **argv)
{
    // Static so the application outlives qExec; the fakes and the registry file are set after
    // Initialize and before any test runs.
    static TApplication application;
    Application = &application;
    application.Title = QStringLiteral("TORVA");
    application.Initialize();
    fakes().install();
    platform::services().registryFile = recordsFile();
    return QTest::qExec(&test, argc, argv);
}

} // namespace testsupport
