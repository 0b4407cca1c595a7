// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The paper on screen at any scale of device pixels: after pull and coast
// steps, exactly one dashed line across the whole paper. Run once each at
// QT_SCALE_FACTOR 1, 1.5 and 2.
#include "game/torva1.h"
#include "story/torva2.h"
#include "support/testsupport.h"

#include <QBackingStore>
#include <QPainter>
#include <QPixmap>

namespace {
platform::FakeClock &fakeClock()
{
    return testsupport::fakes().clock;
}

struct Line {
    int top = 0;    // first device row
    int bottom = 0; // last device row
    int left = 0;   // leftmost dark device pixel
    int right = 0;  // rightmost
};

// The window's picture as it went to the screen, in device pixels.
QImage onScreen()
{
    QPaintDevice *device = Form1->backingStore()->paintDevice();
    if (device->devType() == QInternal::Image)
        return static_cast<QImage *>(device)->copy();
    if (device->devType() == QInternal::Pixmap)
        return static_cast<QPixmap *>(device)->toImage();
    return {};
}

// The dark runs of rows on the paper as the screen shows it, in device
// pixels; the hands are left out, they have black outlines of their own.
QList<Line> linesOnPaper()
{
    const QImage screen = onScreen();
    const qreal scale = Form1->devicePixelRatioF();
    const QRect paper(Form1->Shape1->Width(), 0, Form1->Shape2->Left() - Form1->Shape1->Width(),
                      Form1->Shape3->Top());
    QRegion hands;
    for (TImage *hand : {Form1->Image1, Form1->Image2})
        if (hand->Visible())
            hands += hand->geometry();
    QList<Line> lines;
    int previous = -2;
    for (int y = qCeil(paper.top() * scale); y < qFloor(paper.bottom() * scale); ++y) {
        int left = -1;
        int right = -1;
        for (int x = qCeil(paper.left() * scale); x < qFloor((paper.right() + 1) * scale); ++x) {
            if (hands.contains(QPoint(int(x / scale), int(y / scale))))
                continue;
            if (screen.pixelColor(x, y).lightness() < 128) {
                if (left < 0)
                    left = x;
                right = x;
            }
        }
        if (left < 0)
            continue;
        if (previous == y - 1) {
            Line &line = lines.last();
            line.bottom = y;
            line.left = qMin(line.left, left);
            line.right = qMax(line.right, right);
        } else {
            lines.append({y, y, left, right});
        }
        previous = y;
    }
    return lines;
}
// Whether a shown hand covers the window's point.
bool handAt(QPoint point)
{
    for (TImage *hand : {Form1->Image1, Form1->Image2})
        if (hand->Visible() && hand->geometry().contains(point))
            return true;
    return false;
}

// One row of the window's width with the paper line as the dashed pen draws
// it across the window on white.
QImage penLine()
{
    QImage row(Form1->width(), 1, QImage::Format_RGB32);
    row.fill(clr::White);
    QPainter painter(&row);
    painter.setPen(QPen(clr::Black, 1, Qt::DashLine));
    painter.drawLine(0, 0, Form1->outerWidth(), 0);
    return row;
}
} // namespace

class TestHidpi : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        testsupport::createForms();
        testsupport::closeModalsAtOnce();
        Form1->Show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Form1->RecordLength[0] = 5000; // no rules message
        Form1->roundStart();
        for (int i = 0; i < 4; ++i) {
            fakeClock().advance(1000);
            Form1->Timer1Timer();
        }
        Form1->Timer1->setEnabled(false);
        QCoreApplication::processEvents();
    }

    void oneDashedLineAfterEveryStep()
    {
        const qreal scale = Form1->devicePixelRatioF();
        qInfo("device pixels per pixel: %g", scale);
        const int paperLeft = Form1->Shape1->Width();
        const int paperRight = Form1->Shape2->Left(); // first pixel past the paper
        auto check = [&](const char *step) {
            QCoreApplication::processEvents();
            const QList<Line> lines = linesOnPaper();
            QVERIFY2(lines.size() == 1, qPrintable(QStringLiteral("%1: %2 lines at line y %3")
                                                       .arg(QLatin1String(step))
                                                       .arg(lines.size())
                                                       .arg(Form1->PaperLineY)));
            const Line &line = lines.first();
            // One pixel high, where the paper line stands.
            QVERIFY(line.bottom - line.top + 1 <= qCeil(scale) + 1);
            QVERIFY(line.top <= Form1->PaperLineY * scale + scale &&
                    line.bottom >= Form1->PaperLineY * scale - 1);
            // Across the whole paper, where no hand covers it: dashes reach
            // both ends within a gap.
            int leftEnd = paperLeft;
            int rightEnd = paperRight;
            for (TImage *hand : {Form1->Image1, Form1->Image2}) {
                const QRect area = hand->geometry();
                if (!hand->Visible() || Form1->PaperLineY < area.top() ||
                    Form1->PaperLineY > area.bottom())
                    continue;
                if (area.left() <= paperLeft)
                    leftEnd = qMax(leftEnd, area.right() + 1);
                else
                    rightEnd = qMin(rightEnd, area.left());
            }
            const qreal gap = 6 * scale;
            QVERIFY2(line.left <= leftEnd * scale + gap, step);
            QVERIFY2(line.right >= rightEnd * scale - gap, step);
            // At one device pixel per pixel, pixel for pixel the dashes the
            // dashed pen draws across the window.
            if (scale == 1.0) {
                const QImage pen = penLine();
                const QImage screen = onScreen();
                const int y = Form1->PaperLineY;
                for (int x = paperLeft; x < paperRight; ++x) {
                    if (!handAt(QPoint(x, y)))
                        QVERIFY2(screen.pixelColor(x, y) == pen.pixelColor(x, 0),
                                 qPrintable(QStringLiteral("%1: x %2, line y %3")
                                                .arg(QLatin1String(step))
                                                .arg(x)
                                                .arg(y)));
                }
            }
        };
        check("start");
        Form1->FormMouseDown(mbLeft, {}, 150, 20);
        int y = 20;
        for (const int distance : {1, 2, 3, 1, 7, 13, 1, 5}) {
            y += distance;
            Form1->FormMouseMove({}, 150, y);
            check("pull");
        }
        Form1->FormMouseUp(mbLeft, {}, 150, y);
        while (Form1->CoastSpeed > 0) {
            fakeClock().advance(50);
            Form1->Timer1Timer();
            check("coast");
        }
    }
};

TORVA_TEST_MAIN(TestHidpi)
#include "test_hidpi.moc"
