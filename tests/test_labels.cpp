// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Auto-sized labels take the size of their text whenever their caption or
// font is set, even when the text measures as it did before.
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "support/testsupport.h"

#include <QFontMetrics>

class TestLabels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The fitted size is the caption's advance by the font's line height.
    void settingTheSameCaptionFitsItAgain()
    {
        QWidget parent;
        TLabel label(&parent);
        label.setFont(vclFont(designfont::MsPGothic, 16));
        label.setCaption(QStringLiteral("それは　あさ。"));
        const QFontMetrics metrics(label.font());
        const QSize fitted(metrics.horizontalAdvance(label.Caption()), metrics.height());
        QCOMPARE(label.size(), fitted);

        // A scene's line is narrowed while it is revealed; the next scene
        // with the same line starts again from the whole text.
        label.setWidth(0);
        label.setCaption(label.Caption());
        QCOMPARE(label.size(), fitted);

        // Doubling the pixel size must refit the label without any new caption.
        label.setFont(vclFont(designfont::MsPGothic, 32));
        QVERIFY(label.Width() > fitted.width());
        QVERIFY(label.Height() > fitted.height());
    }

    // The label first spans x 53 to 68, a right edge of 69; a wider caption must grow leftward,
    // even when set twice.
    void aRightJustifiedLabelKeepsItsRightEdge()
    {
        QWidget parent;
        TLabel label(&parent);
        label.setGeometry(53, 96, 16, 33);
        label.setAlignment(taRightJustify);
        label.setCaption(QStringLiteral("1"));
        const int right = label.Left() + label.Width();
        QCOMPARE(right, 69);
        label.setCaption(QStringLiteral("12"));
        QCOMPARE(label.Left() + label.Width(), right);
        label.setCaption(QStringLiteral("12"));
        QCOMPARE(label.Left() + label.Width(), right);
        QCOMPARE(label.Width(), QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("12")));
    }

    // An empty caption is 0 wide but as high as the font; setting it again after the width is
    // forced to 5 brings the width back to 0.
    void anEmptyCaptionIsAsHighAsTheFont()
    {
        QWidget parent;
        TLabel label(&parent);
        label.setCaption(QString());
        QCOMPARE(label.Width(), 0);
        label.setWidth(5);
        label.setCaption(QString());
        QCOMPARE(label.size(), QSize(0, QFontMetrics(label.font()).height()));
    }

    // A label under an opaque panel has the size of its text whenever it is
    // read or painted.
    void aCoveredLabelIsMeasuredWhenItComesOut_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("the panel hides") << 0;
        QTest::newRow("the panel moves away") << 1;
        QTest::newRow("the label moves away") << 2;
    }
    // The panel is made after the label, so as a later sibling it is stacked above and covers it.
    void aCoveredLabelIsMeasuredWhenItComesOut()
    {
        QFETCH(int, way);
        TForm window;
        window.resize(300, 200);
        TLabel label(&window);
        // A 5 by 5 place that the caption must replace.
        label.setGeometry(10, 10, 5, 5);
        label.setFont(vclFont(designfont::System, 16));
        label.setCaption(QStringLiteral("残り時間(秒)"));
        TPanel panel(&window);
        panel.setGeometry(0, 0, 150, 100);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        const QFontMetrics metrics(label.font());
        const QSize fitted(metrics.horizontalAdvance(label.Caption()), metrics.height());

        bool paintedUnmeasured = false;
        // Flags any paint of the label at a size other than the fitted one; it returns false so
        // the paint still goes ahead.
        struct Spy : QObject {
            bool *unmeasured;
            QSize fitted;
            bool eventFilter(QObject *watched, QEvent *event) override
            {
                if (event->type() == QEvent::Paint &&
                    static_cast<QWidget *>(watched)->size() != fitted)
                    *unmeasured = true;
                return false;
            }
        } spy;
        spy.unmeasured = &paintedUnmeasured;
        spy.fitted = fitted;
        label.installEventFilter(&spy);

        // The panel covers x 0 to 149 and y 0 to 99: hiding it, moving its left edge to 150 or
        // moving the label to (200, 150) each uncover the label.
        if (way == 0)
            panel.Hide();
        else if (way == 1)
            panel.setLeft(150);
        else
            label.move(200, 150);
        // Read right after uncovering, before any paint, the size must already be fitted.
        QCOMPARE(label.size(), fitted);
        QTRY_VERIFY(testsupport::shownOnScreen(&label) && !label.visibleRegion().isEmpty());
        // Gives paints still queued time to reach the spy.
        QTest::qWait(20);
        QVERIFY(!paintedUnmeasured);
    }

    // A place given after the caption wins over the size of the text.
    void aPlaceGivenAfterTheCaptionStays()
    {
        // Geometry set after the caption must survive showing the window, with no refit to the
        // text.
        TForm window;
        TLabel label(&window);
        label.setCaption(QStringLiteral("Version 2.62"));
        label.setGeometry(128, 128, 50, 60);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QCOMPARE(label.geometry(), QRect(128, 128, 50, 60));
    }

    // However the font reaches the label (set on it as on any widget, or
    // inherited from its parent), the label takes the size of its text in it.
    void aNewFontFitsTheLabelAgain()
    {
        QWidget parent;
        parent.setFont(vclFont(QStringLiteral("System"), 16));
        TLabel label(&parent);
        label.setCaption(QStringLiteral("残り時間(秒)"));
        const auto fitted = [&label] {
            const QFontMetrics metrics(label.font());
            return QSize(metrics.horizontalAdvance(label.Caption()), metrics.height());
        };
        QCOMPARE(label.size(), fitted());

        // A font set on the parent reaches the label, which must take its pixel size and refit.
        parent.setFont(vclFont(QStringLiteral("System"), 32));
        QCOMPARE(label.font().pixelSize(), 32);
        QCOMPARE(label.size(), fitted());

        // QWidget::setFont is not virtual, so calling it through a QWidget reference skips
        // anything TLabel declares itself; the label must still refit and report the fitted size
        // as its size hint.
        QWidget &widget = label;
        widget.setFont(vclFont(QStringLiteral("ＭＳ Ｐゴシック"), 12));
        QCOMPARE(label.size(), fitted());
        QCOMPARE(widget.sizeHint(), fitted());
    }

    // Under an opaque panel, a new caption still gives the fitted width at once, and the right
    // edge stays at 69.
    void aCoveredLabelReadIsMeasuredFirst()
    {
        TForm window;
        TLabel label(&window);
        label.setAlignment(taRightJustify);
        label.setGeometry(53, 96, 16, 33);
        TPanel panel(&window);
        panel.setGeometry(0, 0, 200, 200);
        window.Show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        label.setCaption(QStringLiteral("12"));
        const int advance = QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("12"));
        QCOMPARE(label.Width(), advance);
        QCOMPARE(label.Left() + label.Width(), 69);
    }

    // A label with a colour covers what lies under it with that colour; a
    // transparent one lets it show through around the text.
    void aLabelShowsItsColourOrWhatLiesUnder()
    {
        // Green window background, a silver label at (10, 10) and a label with no colour at (60,
        // 10), each showing "12".
        QWidget window;
        window.resize(120, 60);
        QPalette green = window.palette();
        green.setColor(QPalette::Window, clr::Green);
        window.setPalette(green);
        window.setAutoFillBackground(true);
        TLabel coloured(&window);
        coloured.setColor(clr::Silver);
        coloured.setCaption(QStringLiteral("12"));
        coloured.move(10, 10);
        TLabel clear(&window);
        clear.setCaption(QStringLiteral("12"));
        clear.move(60, 10);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Grabs the window afresh on every call, so counts taken after setTransparent see the new
        // painting; the rectangle's edges are counted too.
        auto count = [&window](const QRect &area, const QColor &colour) {
            const QImage picture = window.grab().toImage();
            int pixels = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    pixels += picture.pixelColor(x, y) == colour;
            return pixels;
        };
        QCOMPARE(count(coloured.geometry(), clr::Green), 0);
        QVERIFY(count(coloured.geometry(), clr::Silver) > 0);
        QCOMPARE(count(clear.geometry(), clr::Silver), 0);
        QVERIFY(count(clear.geometry(), clr::Green) > 0);

        // Made transparent, the silver label must show no silver and let the green through.
        coloured.setTransparent(true);
        QCOMPARE(count(coloured.geometry(), clr::Silver), 0);
        QVERIFY(count(coloured.geometry(), clr::Green) > 0);
    }
};

TORVA_TEST_MAIN(TestLabels)
#include "test_labels.moc"
