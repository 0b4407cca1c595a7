// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the windows look where Qt's own defaults differ from the classic
// controls: disabled buttons, message boxes as wide as their captions, and
// texts that stay inside the boxes the windows were laid out with.
#include "dialogs/torva3.h"
#include "game/torva1.h"
#include "platform/application.h"
#include "platform/realservices.h"
#include "records/torva4.h"
#include "support/testsupport.h"

#include <QFontMetrics>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>

namespace {
// Shows a real message box and reads its width once it is on screen.
int shownWidth(const QString &text, const QString &caption)
{
    int width = -1;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (testsupport::shownOnScreen(box)) {
                width = box->width();
                box->accept();
            }
        }
    });
    poll.start(10);
    platform::QtMessageBoxes boxes;
    boxes.show(text, caption, platform::MB_OK);
    return width;
}

// Pixels whose lightness lies in [low, high]; the caption's edges are
// smoothed, so its colours are counted by their lightness.
int countLightness(const QImage &image, const QRect &area, int low, int high)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int lightness = image.pixelColor(x, y).lightness();
            count += lightness >= low && lightness <= high;
        }
    }
    return count;
}
constexpr int Dark = 80;      // black text and its smoothed edges
constexpr int GreyLow = 100;  // the grey of a disabled caption...
constexpr int GreyHigh = 150; // ...well below the silver face (192)
constexpr int WhiteLow = 212; // the white etch, above the face
// Where a label's text puts ink, in the label's coordinates: drawn as the
// label aligns it, but on a larger picture with nothing cut off.
QRect inkOf(const TLabel *label)
{
    constexpr int Margin = 64;
    QImage picture(label->Width() + 2 * Margin, label->Height() + 2 * Margin, QImage::Format_RGB32);
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        painter.setFont(label->font());
        painter.setPen(Qt::black);
        painter.drawText(QRect(Margin, Margin, label->Width(), label->Height()),
                         int(label->alignment()) | Qt::TextDontClip, label->Caption());
    }
    QRect ink;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y) != Qt::white)
                ink |= QRect(x - Margin, y - Margin, 1, 1);
    return ink;
}
} // namespace

class TestLook : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { testsupport::createForms(); }

    // The name box's OK while no name is typed: a grey caption etched in
    // white, no black text.
    void aDisabledButtonShowsAGreyEtchedCaption()
    {
        TButton *ok = Form3->Button1;
        ok->setEnabled(false);
        const QImage disabled = ok->grab().toImage();
        // Inside the button's frame, which has black edges of its own.
        const QRect face = QRect(QPoint(0, 0), disabled.size() / disabled.devicePixelRatio())
                               .adjusted(3, 3, -3, -3);
        QCOMPARE(countLightness(disabled, face, 0, Dark), 0);
        QVERIFY(countLightness(disabled, face, GreyLow, GreyHigh) > 10);
        QVERIFY(countLightness(disabled, face, WhiteLow, 255) > 10);

        ok->setEnabled(true);
        const QImage enabled = ok->grab().toImage();
        QVERIFY(countLightness(enabled, face, 0, Dark) > 10);
        QCOMPARE(countLightness(enabled, face, WhiteLow, 255), 0);
    }

    // A box is at least as wide as its caption needs in a title bar; a text
    // wider than the caption keeps the box's own width.
    void aMessageBoxIsAsWideAsItsCaption_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("caption");
        QTest::newRow("result") << QStringLiteral("記録： 0m 0cm") << QStringLiteral("記録の表示");
        QTest::newRow("short text") << QStringLiteral("!") << QStringLiteral("なめてんのかぁ!!");
        QTest::newRow("long text")
            << QStringLiteral("白い部分からマウスが離れても、同じ状況になります。")
            << QStringLiteral("ルール説明");
    }
    void aMessageBoxIsAsWideAsItsCaption()
    {
        QFETCH(QString, text);
        QFETCH(QString, caption);
        const int width = shownWidth(text, caption);
        const int captionWidth = QFontMetrics(platform::titleBarFont()).horizontalAdvance(caption);
        QVERIFY2(width >= captionWidth + platform::TitleBarAllowance,
                 qPrintable(QString::number(width)));
        QVERIFY(width > QFontMetrics(QApplication::font()).horizontalAdvance(text));
    }

    // Every number of seconds a round can show lies wholly inside the
    // 48 x 48 box, which keeps its place and size.
    void theSecondsFitTheirBox()
    {
        TLabel *seconds = Form1->Label8;
        const QString before = seconds->Caption();
        for (int left = 0; left <= 99; ++left) {
            seconds->setCaption(QString::number(left));
            QCOMPARE(seconds->geometry(), QRect(256, 88, 48, 48));
            const QRect ink = inkOf(seconds);
            QVERIFY2(seconds->rect().contains(ink), qPrintable(seconds->Caption()));
        }
        seconds->setCaption(before);
    }

    // The seconds' zero is plain, as the design font's is: nothing is drawn
    // inside its ring, where a slashed or dotted zero puts its mark.
    void theSecondsZeroIsPlain()
    {
        TLabel *seconds = Form1->Label8;
        const QString before = seconds->Caption();
        seconds->setCaption(QStringLiteral("0"));
        const QImage shown = seconds->grab().toImage();
        seconds->setCaption(before);
        const QColor background = shown.pixelColor(0, 0); // the box's black
        QRect ink;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixelColor(x, y) != background)
                    ink |= QRect(x, y, 1, 1);
        QVERIFY(ink.width() > 10 && ink.height() > 20);
        // The middle of the ring: a third of its width, a third of its height.
        const QRect middle(ink.left() + ink.width() / 3, ink.top() + ink.height() / 3,
                           ink.width() / 3, ink.height() / 3);
        int marked = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x)
                marked += shown.pixelColor(x, y) != background;
        QCOMPARE(marked, 0);
    }

    // The heading of the seconds ends short of the window's right edge.
    void theHeadingOfTheSecondsStaysOffTheEdge()
    {
        TLabel *heading = Form1->Label9;
        QCOMPARE(heading->pos(), QPoint(235, 64));
        const QRect ink = inkOf(heading).translated(heading->pos());
        QVERIFY(ink.isValid());
        QVERIFY2(ink.right() < Form1->ClientWidth() - 1, qPrintable(QString::number(ink.right())));
        QVERIFY(heading->geometry().right() < Form1->ClientWidth());
    }

    // A record's date and time end inside the high-score panel's bevel.
    void aDateFitsTheHighScoreWindow_data()
    {
        QTest::addColumn<QString>("date");
        QTest::newRow("December") << QStringLiteral("2026/12/12  16:43:05");
        QTest::newRow("all eights") << QStringLiteral("2888/08/28  08:08:08");
    }
    void aDateFitsTheHighScoreWindow()
    {
        QFETCH(QString, date);
        for (TLabel *label : {Form4->Label10, Form4->Label11, Form4->Label12}) {
            label->setCaption(date);
            QCOMPARE(label->Left(), 432);
            const QRect ink = inkOf(label).translated(label->pos());
            QVERIFY(label->rect().contains(inkOf(label)));
            const int innerRight = Form4->Panel1->width() - 2; // inside the bevel
            QVERIFY2(ink.right() <= innerRight, qPrintable(QString::number(ink.right())));
            QVERIFY(label->geometry().right() <= innerRight);
        }
    }

    // A shape paints the pixels its pen and brush paint for its rectangle,
    // also when only a part is repainted, as under a moving hand.
    void aShapePaintsWhatItsPenAndBrushPaint_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("penWidth");
        QTest::addColumn<QRect>("part");
        QTest::newRow("side area, whole") << QSize(97, 377) << 1 << QRect(0, 0, 97, 377);
        QTest::newRow("side area, under a hand") << QSize(97, 377) << 1 << QRect(-16, 40, 32, 32);
        QTest::newRow("side area, corner") << QSize(88, 377) << 1 << QRect(70, 360, 32, 32);
        QTest::newRow("one row across") << QSize(146, 40) << 1 << QRect(0, 7, 146, 1);
        QTest::newRow("bottom row") << QSize(146, 40) << 1 << QRect(0, 39, 146, 1);
        QTest::newRow("thick outline") << QSize(40, 30) << 2 << QRect(1, 1, 20, 20);
        QTest::newRow("smallest with an inside") << QSize(3, 3) << 1 << QRect(0, 0, 3, 3);
        QTest::newRow("all outline") << QSize(2, 9) << 1 << QRect(0, 0, 2, 9);
        QTest::newRow("no outline") << QSize(146, 313) << 0 << QRect(10, 10, 50, 3);
    }
    void aShapePaintsWhatItsPenAndBrushPaint()
    {
        QFETCH(QSize, size);
        QFETCH(int, penWidth);
        QFETCH(QRect, part);
        QWidget parent;
        TShape shape(&parent);
        shape.setGeometry(QRect(QPoint(0, 0), size));
        shape.BrushColor = clr::Silver;
        shape.PenColor = clr::Gray;
        shape.PenVisible = penWidth > 0;
        shape.PenWidth = qMax(penWidth, 1);
        QImage painted(size, QImage::Format_RGB32);
        painted.fill(clr::Red);
        // The part lands where it lies in the shape.
        const QRect inShape = part & shape.rect();
        shape.render(&painted, inShape.topLeft(), QRegion(inShape), {});

        QImage expected(size, QImage::Format_RGB32);
        expected.fill(clr::Red);
        QPainter painter(&expected);
        painter.setClipRect(part);
        painter.setBrush(clr::Silver);
        if (penWidth > 0) {
            QPen pen(clr::Gray, penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
            const qreal half = penWidth / 2.0;
            painter.drawRect(QRectF(QPoint(0, 0), size)
                                 .adjusted(half, half, -penWidth + half, -penWidth + half));
        } else {
            painter.fillRect(QRect(QPoint(0, 0), size), clr::Silver);
        }
        painter.end();
        QCOMPARE(painted, expected);
    }
};

TORVA_TEST_MAIN(TestLook)
#include "test_look.moc"
