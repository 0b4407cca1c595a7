// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The round: countdown, timed play, pulling and coasting paper.
#include "game/torva1.h"

#include "game/pullrules.h"
#include "platform/application.h"
#include "platform/services.h"
#include "story/torva2.h"

#include <QCoreApplication>
#include <QPainter>

namespace {
// How to pull, shown before every round until a best record exists.
const char *const RulesText = QT_TRANSLATE_NOOP(
    "TForm1", "白いトイレットペーパーの上でマウスのボタンを押しっぱなしにしながら、"
              "マウスを画面下にスライドさせることで、トイレットペーパーを引っ張ることができます。\n"
              "スライドさせながらボタンを押すのをやめると、そのまま一定時間動き続けます。\n"
              "また、白い部分からマウスが離れても、同じ状況になります。");

QPen paperLinePen()
{
    return QPen(clr::Black, 1, Qt::DashLine);
}
} // namespace

// ---------------------------------------------------------------- round start

void TForm1::roundStart()
{
    Form2->SfcMode = CheckBox1->Checked();
    Form2->ShowModal();

    setCursorShape(crHourGlass);
    setTakesInput(false); // no presses during the countdown
    Timer1->setInterval(game::CountdownInterval);
    setColor(clr::White);
    Panel2->Hide();
    Label5->Show();
    Label6->Show();
    Image1->Hide();
    Image2->Show();
    Image2->setTop(0);
    Label1->setCaption(QStringLiteral("0"));
    PulledPixels = 0;
    Label6->Tag = game::CountdownStart;
    Label6->setCaption(QString::number(game::CountdownStart));
    Label8->Tag = TimeLimit;
    Label8->setCaption(QString::number(TimeLimit));
    Label5->setCaption(QStringLiteral("Ready?"));
    // The black area reaches below the window's bottom.
    Shape3->setTop(game::BlackAreaTop);
    Shape3->setHeight(outerHeight());

    if (RecordLength[0] == 0)
        Application->MessageBox(QCoreApplication::translate("TForm1", RulesText),
                                QCoreApplication::translate("TForm1", "ルール説明"),
                                platform::MB_OK);
    Timer1->setEnabled(true);
}

// ---------------------------------------------------------------- the clock

// The interval tells the phase: one-second countdown ticks, then play ticks.
void TForm1::Timer1Timer()
{
    if (Timer1->Interval() == game::CountdownInterval)
        countdownTick();
    else
        playTick();
}

void TForm1::countdownTick()
{
    --Label6->Tag;
    if (Label6->Tag != -1) {
        Label6->setCaption(QString::number(Label6->Tag));
        if (Label6->Tag == 0)
            Label5->setCaption(QStringLiteral(" Start!"));
        return;
    }
    Label5->Hide();
    Label6->Hide();
    Timer1->setInterval(game::PlayInterval);
    setTakesInput(true);
    RoundStartTick = platform::GetTickCount();
    playTick();
}

void TForm1::playTick()
{
    const int elapsed = game::elapsedSince(platform::GetTickCount(), RoundStartTick);
    if (game::timeIsUp(elapsed, TimeLimit)) {
        timeOut();
        return;
    }
    const int left = game::secondsLeft(TimeLimit, elapsed);
    if (left != Label8->Tag) {
        Label8->Tag = left;
        Label8->setCaption(QString::number(left));
    }

    const game::CursorTick frame = game::nextCursorFrame(CursorFrame);
    CursorFrame = frame.nextFrame;
    if (frame.cursor != 0)
        setCursorShape(frame.cursor);

    coastStep();
    Label1->setCaption(game::metresText(PulledPixels));
}

void TForm1::timeOut()
{
    Timer1->setEnabled(false);
    Label8->Tag = game::TimeUp;
    setCursorShape(crNo);
    Application->MessageBox(game::resultText(PulledPixels),
                            QCoreApplication::translate("TForm1", "記録の表示"), platform::MB_OK);
    CoastSpeed = 0;
    PaperLineY = game::PaperLineStart;
    // A button still held when time ran out may never be released on this
    // window (the result message takes the mouse); the next round must not
    // go on pulling with it.
    Pulling = false;

    const QSize screen = platform::services().screen->size();
    setTop((screen.height() - outerHeight()) / 2);
    setLeft((screen.width() - outerWidth()) / 2);

    rankingUpdate();

    Panel2->Show();
    Panel3->setVisible(RecordLength[0] != 0);
    for (TPanel *button : {Panel1, Panel3, Panel4})
        button->setBevelOuter(bvNone);
}

// ---------------------------------------------------------------- pulling

void TForm1::FormMouseDown(TMouseButton, TShiftState, int, int Y)
{
    Pulling = true;
    LastMouseY = Y;
    CoastSpeed = 0; // a press stops coasting paper at once
}

void TForm1::FormMouseMove(TShiftState, int X, int Y)
{
    if (!Pulling || Y < LastMouseY || Label8->Tag == game::TimeUp)
        return;
    const int distance = Y - LastMouseY;
    const int newY = PaperLineY + distance;

    moveHand(distance);
    drawPaperMotion(PaperLineY, newY);

    CoastSpeed = distance;
    PulledPixels += distance;
    Label1->setCaption(game::metresText(PulledPixels));

    LastMouseY = Y;
    PaperLineY = game::wrapLine(newY, outerHeight());
    followPaperEnd();

    // The move that leaves the strip has been counted in full.
    if (game::leavesStrip(X, Y, Shape1->Width(), Shape2->Left(), outerHeight()))
        Pulling = false;
}

// Let go, the paper runs on at the last step's speed.
void TForm1::FormMouseUp(TMouseButton, TShiftState, int, int)
{
    Pulling = false;
}

// Once per play tick: paper let go runs on and slows down.
void TForm1::coastStep()
{
    if (Pulling || CoastSpeed <= 0)
        return;
    const int speed = CoastSpeed;
    const int newY = PaperLineY + speed;
    CoastSpeed -= game::decelerationStep(speed);
    // The hands stand still; repainting the line's rows redraws what of them
    // lies there.
    drawPaperMotion(PaperLineY, newY);
    PulledPixels += speed;
    followPaperEnd();
    PaperLineY = game::wrapLine(newY, outerHeight());
}

// The visible hand moves with the paper; past the bottom the other hand takes
// hold at the top.
void TForm1::moveHand(int distance)
{
    TImage *hand = Image1->Visible() ? Image1 : Image2;
    TImage *other = hand == Image1 ? Image2 : Image1;
    hand->setTop(hand->Top() + distance);
    if (hand->Top() > outerHeight()) {
        hand->Hide();
        other->Show();
        other->setTop(0);
    }
    // Moving a hand repaints its old and new place, and nothing else.
}

void TForm1::followPaperEnd()
{
    Shape3->setTop(game::followBlackArea(Shape3->Top(), PulledPixels, outerHeight()));
}

// Only the rows of the old and the new line change across the paper's width:
// the old line is wiped out and the new one drawn. The paint handler draws
// the line where it now stands.
void TForm1::drawPaperMotion(int oldY, int newY)
{
    const int left = Shape1->Width();
    const int width = Shape2->Left() - left;
    for (const int y : {oldY, newY}) {
        const game::RowSpan rows = game::lineRows(y, devicePixelRatioF());
        update(QRect(left, rows.top, width, rows.count));
    }
}

// The paper line across the window; the side areas and the black area are
// painted over it, so it shows only on the paper. On a screen of one device
// pixel per pixel the line's row is copied from a picture of it, only where
// it is to be painted; that gives the same pixels as drawing the whole line
// with the dashed pen, without stepping the pen along every pixel of it.
void TForm1::FormPaint(QPainter &painter, const QRect &area)
{
    if (painter.deviceTransform().type() > QTransform::TxTranslate) {
        painter.setPen(paperLinePen());
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(0, PaperLineY, outerWidth(), PaperLineY);
        return;
    }
    const QRect row = area & QRect(0, PaperLineY, width(), 1);
    if (!row.isEmpty()) {
        // Clipped to the row, the painter sorts out one row of the repainted
        // area instead of all of them.
        painter.setClipRect(row, Qt::IntersectClip);
        painter.drawImage(row.topLeft(), paperLineRow(), QRect(row.left(), 0, row.width(), 1));
    }
}

const QImage &TForm1::paperLineRow()
{
    if (paperLineRow_.width() != width()) {
        paperLineRow_ = QImage(width(), 1, QImage::Format_ARGB32_Premultiplied);
        paperLineRow_.fill(Qt::transparent);
        QPainter painter(&paperLineRow_);
        painter.setPen(paperLinePen());
        painter.drawLine(0, 0, outerWidth(), 0);
    }
    return paperLineRow_;
}
