// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own start-up, measured: this program runs runTorva as the game
// does and prints the milliseconds from exec (bench_launch) to the first
// painted title, then ends at once. The watch is put in when the application
// object is created, from outside the game's code.
#include "benchclock.h"

#include "app/startup.h"
#include "game/torva1.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

namespace {

class FirstTitlePaint : public QObject {
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_ && Form1 && watched == Form1->Panel2) {
            seen_ = true;
            // Reported from the loop once this paint has been flushed.
            QTimer::singleShot(0, [] {
                std::printf("%.3f\n", double(bench::wallNs() - bench::launchNs()) / 1e6);
                std::fflush(stdout);
                _exit(0);
            });
        }
        return false;
    }

private:
    bool seen_ = false;
};

void watchFirstPaint()
{
    qApp->installEventFilter(new FirstTitlePaint);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchFirstPaint)

int main(int argc, char **argv)
{
    return runTorva(argc, argv);
}
