// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up makes all six windows, the main window first, before the message
// loop runs: the main window's show handler may already use any of them.
#include "app/startup.h"
#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "dialogs/torva6.h"
#include "game/torva1.h"
#include "platform/application.h"
#include "records/torva4.h"
#include "story/torva2.h"
#include "support/testsupport.h"

#include <QSet>
#include <QTimer>

namespace {

QList<TForm *> allForms()
{
    return {Form1, Form2, Form3, Form4, Form5, Form6};
}

bool allFormsMade()
{
    const QList<TForm *> forms = allForms();
    return !forms.contains(nullptr) && QSet<TForm *>(forms.begin(), forms.end()).size() == 6;
}

// Time enough for the loop to show the main window on the slowest machine.
constexpr int ShowDeadlineMs = 10000;

} // namespace

class TestFormCreation : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void allSixWindowsExistBeforeTheMainWindowsShowHandler()
    {
        QVERIFY(!Form1 && !Form2 && !Form3 && !Form4 && !Form5 && !Form6);
        createWindows();
        // Made before the loop, the first one the main window, none shown.
        QVERIFY(allFormsMade());
        QCOMPARE(platform::mainForm(), static_cast<TForm *>(Form1));
        for (TForm *form : allForms())
            QVERIFY(!form->Visible());

        int shows = 0;
        bool allMadeAtShow = false;
        QList<TForm *> visibleAtShow;
        const auto showHandler = Form1->OnShow;
        QVERIFY(showHandler);
        Form1->OnShow = [&] {
            ++shows;
            allMadeAtShow = allFormsMade();
            for (TForm *form : allForms().mid(1)) {
                if (form && form->Visible())
                    visibleAtShow.append(form);
            }
            showHandler();
            QTimer::singleShot(0, Form1, [] { Form1->Close(); });
        };
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(&deadline, &QTimer::timeout, [] { Form1->Close(); });
        deadline.start(ShowDeadlineMs);
        Application->Run();
        Form1->OnShow = showHandler;

        QCOMPARE(shows, 1);
        QVERIFY(allMadeAtShow);
        // The other five wait hidden until a part of the game shows them.
        QVERIFY(visibleAtShow.isEmpty());
        // The game's own show handler ran too: it set the usual time limit.
        QCOMPARE(Form1->TimeLimit, 10);
    }
};

TORVA_TEST_MAIN(TestFormCreation)
#include "test_form_creation.moc"
