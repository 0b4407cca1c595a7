// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/torva1.h"

#include "common/commondefs.h"
#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "game/pullrules.h"
#include "game/titlerules.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/services.h"
#include "records/torva4.h"
#include "story/torva2.h"

#include <QBitmap>
#include <QCoreApplication>
#include <QPainter>

TForm1 *Form1 = nullptr;

std::uint32_t RoundStartTick = 0;
int CursorFrame = 0;
// These counters are never reset in this file, so clicks add up over every round, and only the
// exact 50th or 200th click fires.
int VersionClicks = 0;
int TitleClicks = 0;

namespace {
// The client area's size, which the title panel also fills and which gives the side areas their
// height.
constexpr int FieldWidth = 329;
constexpr int FieldHeight = 377;

// A template, so shapes, images, labels, panels and the check box all share one placement helper.
template <class Control> void place(Control *control, int left, int top, int width, int height)
{
    control->setGeometry(left, top, width, height);
}

TShape *sideArea(QWidget *parent, int left, int width)
{
    auto *shape = new TShape(parent);
    place(shape, left, 0, width, FieldHeight);
    shape->BrushColor = clr::Silver;
    shape->PenColor = clr::Gray;
    return shape;
}

// The sizes a window manager shows beside a title or in a task switcher;
// larger ones come from the icon theme.
QIcon titleBarIcon()
{
    QIcon icon;
    // Each file is added with its own size, so QIcon can choose the closest one for each place it
    // is shown.
    for (const int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/icons/torva_%1.png").arg(size), QSize(size, size));
    return icon;
}

// Every flat button has the same left edge and size; it starts flat, and hoverButton raises it
// while the pointer is over it.
TPanel *flatButton(QWidget *parent, int top, const QString &caption)
{
    auto *button = new TPanel(parent);
    place(button, 104, top, 121, 25);
    button->setBevelOuter(bvNone);
    button->setCaption(caption);
    button->trackMouse();
    return button;
}
} // namespace

TForm1::TForm1()
{
    setCaption(QStringLiteral("TORVA"));
    setBorderStyle(bsSingle, true);
    setClientSize(FieldWidth, FieldHeight);
    setColor(clr::White);
    setFont(vclFont(designfont::MsPGothic, 12));
    ScreenCenter = true;
    setWindowIcon(titleBarIcon());

    Timer1 = new TTimer(this);
    Timer1->setEnabled(false);
    // Stopped, with the one-second countdown interval, until a round starts the timer.
    Timer1->setInterval(1000);

    // The game field, from the bottom of the stacking order to the top.
    Shape3 = new TShape(this);
    // Created first, so the side areas and hands added later cover it wherever they overlap.
    place(Shape3, 87, 64, 146, 313);
    Shape3->BrushColor = clr::Black;
    Shape3->PenVisible = false;

    Shape1 = sideArea(this, 0, 88);

    Image1 = new TImage(this);
    place(Image1, 72, 0, 32, 32);
    Image1->setPicture(QPixmap(QStringLiteral(":/pictures/hand_left.png")));
    // Only the right hand shows at first.
    Image1->Hide();

    Shape2 = sideArea(this, 232, 97);

    Image2 = new TImage(this);
    place(Image2, 216, 0, 32, 32);
    Image2->setPicture(QPixmap(QStringLiteral(":/pictures/hand_right.png")));

    Label1 = new TLabel(this);
    place(Label1, 53, 96, 16, 33);
    Label1->setAlignment(taRightJustify);
    Label1->setFont(vclFont(designfont::MsPGothic, 32));
    Label1->setFontColor(clr::Blue);
    Label1->setColor(clr::Silver);
    Label1->setCaption(QStringLiteral("0"));

    Label5 = new TLabel(this);
    Label5->setAutoSize(false);
    place(Label5, 72, 144, 174, 55);
    Label5->setAlignment(taCenter);
    Label5->setFont(vclFont(designfont::Arial, 48, true, true));
    Label5->setFontColor(clr::Red);
    Label5->setCaption(QStringLiteral("Ready?"));

    Label6 = new TLabel(this);
    place(Label6, 144, 200, 27, 56);
    Label6->setFont(vclFont(designfont::Arial, 48, true));
    Label6->setFontColor(clr::Red);
    Label6->setColor(clr::Black);
    Label6->setCaption(QStringLiteral("3"));
    // Tag holds the countdown's number next to the caption that shows it.
    Label6->Tag = 3;

    Label7 = new TLabel(this);
    place(Label7, 12, 64, 55, 18);
    Label7->setFont(vclFont(designfont::System, 16));
    Label7->setColor(clr::Silver);
    Label7->setCaption(QCoreApplication::translate("TForm1", "長さ(m)"));

    Label8 = new TLabel(this);
    Label8->setAutoSize(false);
    place(Label8, 256, 88, 48, 48);
    Label8->setAlignment(taRightJustify);
    // Two figures fit the box only in the fixed-pitch Gothic.
    Label8->setFont(vclFont(designfont::MsGothic, 48));
    Label8->setFontColor(clr::Yellow);
    Label8->setColor(clr::Black);
    Label8->setCaption(QStringLiteral("10"));
    // Starts at the default limit of 10; the round sets the real figure.
    Label8->Tag = 10;

    Label9 = new TLabel(this);
    place(Label9, 235, 64, 92, 18);
    // Narrow brackets keep the heading off the window's edge.
    Label9->setFont(vclFont(designfont::MsPGothic, 16));
    Label9->setCaption(QCoreApplication::translate("TForm1", "残り時間(秒)"));

    // Every element of the game field shows the "no" cursor; only the bare
    // paper shows the window's own.
    for (QWidget *element :
         std::initializer_list<QWidget *>{Shape3, Shape1, Image1, Shape2, Image2, Label1, Label5,
                                          Label6, Label7, Label8, Label9})
        element->setCursor(platform::cursorFor(crNo));

    // The title menu covers the whole game field.
    Panel2 = new TPanel(this);
    // Created after the whole game field, so it lies on top and hides the field until a round
    // begins.
    place(Panel2, 0, 0, FieldWidth, FieldHeight);
    Panel2->setFont(vclFont(designfont::Arial, 13));
    Panel2->trackMouse();

    Label2 = new TLabel(Panel2);
    place(Label2, 72, 40, 184, 56);
    Label2->setFont(vclFont(designfont::Arial, 48, true));
    Label2->setFontColor(clr::Maroon);
    Label2->setCaption(QStringLiteral("TORVA"));

    Label3 = new TLabel(Panel2);
    place(Label3, 64, 168, 201, 16);
    Label3->setFont(vclFont(designfont::Arial, 13, false, true, true));
    Label3->setFontColor(clr::Green);
    // The title's notice is text the player sees, not this file's copyright.
    // REUSE-IgnoreStart
    Label3->setCaption(QStringLiteral("Copyright (C) 1999-2026 Quillon"));
    // REUSE-IgnoreEnd

    Label4 = new TLabel(Panel2);
    place(Label4, 128, 128, 77, 16);
    Label4->setFont(vclFont(designfont::Arial, 13, true));
    Label4->setCaption(QStringLiteral("Version 2.62"));

    Panel1 = flatButton(Panel2, 216, QStringLiteral("START"));
    Panel3 = flatButton(Panel2, 264, QStringLiteral("RANKING"));
    // RANKING and the SFC check box stay hidden until loadRecords or a ranking finds a first place
    // that earns them.
    Panel3->Hide();
    Panel4 = flatButton(Panel2, 312, QStringLiteral("EXIT"));

    CheckBox1 = new TCheckBox(Panel2);
    place(CheckBox1, 96, 352, 177, 17);
    CheckBox1->setFont(vclFont(designfont::Arial, 13));
    QPalette red = CheckBox1->palette();
    red.setColor(QPalette::WindowText, clr::Red);
    CheckBox1->setPalette(red);
    CheckBox1->setText(QStringLiteral("Enhanced &SFC mode"));
    CheckBox1->Hide();

    // The hourglass shows until something else sets the cursor.
    setCursorShape(crHourGlass);
    setMouseTracking(true);

    OnShow = [this] { FormShow(); };
    OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        FormMouseDown(b, s, x, y);
    };
    OnMouseMove = [this](TShiftState s, int x, int y) { FormMouseMove(s, x, y); };
    OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) { FormMouseUp(b, s, x, y); };
    OnPaint = [this](QPainter &painter, const QRect &area) { FormPaint(painter, area); };
    OnClose = [this] { FormClose(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
    Panel1->OnMouseMove = [this](TShiftState s, int x, int y) { Panel1MouseMove(s, x, y); };
    Panel1->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        Panel1MouseDown(b, s, x, y);
    };
    Panel1->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) {
        Panel1MouseUp(b, s, x, y);
    };
    Panel3->OnMouseMove = [this](TShiftState s, int x, int y) { Panel3MouseMove(s, x, y); };
    Panel3->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        Panel3MouseDown(b, s, x, y);
    };
    Panel3->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) {
        Panel3MouseUp(b, s, x, y);
    };
    Panel4->OnMouseMove = [this](TShiftState s, int x, int y) { Panel4MouseMove(s, x, y); };
    Panel4->OnMouseDown = [this](TMouseButton b, TShiftState s, int x, int y) {
        Panel4MouseDown(b, s, x, y);
    };
    Panel4->OnMouseUp = [this](TMouseButton b, TShiftState s, int x, int y) {
        Panel4MouseUp(b, s, x, y);
    };
    Panel2->OnMouseMove = [this](TShiftState s, int x, int y) { Panel2MouseMove(s, x, y); };
    Label4->OnClick = [this] { Label4Click(); };
    Label2->OnClick = [this] { Label2Click(); };
}

void TForm1::FormShow()
{
    // Only the first showing sets up state, so showing the window again keeps TimeLimit, the
    // cursors and the loaded records.
    if (shown_)
        return;
    shown_ = true;
    // The default is set before the command line is read, and timeLimitFromParameters keeps it
    // when the parameters are not the option.
    TimeLimit = common::DefaultTimeLimit;
    CoastSpeed = 0;
    Pulling = false;
    PaperLineY = game::PaperLineStart;
    PulledPixels = 0;

    static const char *const CursorNames[] = {":/cursors/CURSOR1.png", ":/cursors/CURSOR2.png",
                                              ":/cursors/CURSOR3.png"};
    constexpr int HotSpot = 16;
    // Screen cursors 1 to 3 are the ones nextCursorFrame asks for; the hot spot 16,16 lies at the
    // middle of a 32-pixel picture.
    for (int i = 0; i < 3; ++i) {
        const QPixmap picture(QString::fromLatin1(CursorNames[i]));
        platform::setScreenCursor(i + 1, QCursor(picture, HotSpot, HotSpot));
    }

    loadRecords();

    QStringList parameters;
    // Indices start at 1, matching ParamCount, so for "torva /TimeToWin 30" parameters holds the
    // two words and TimeLimit becomes 30.
    for (int i = 1; i <= platform::ParamCount(); ++i)
        parameters.append(platform::ParamStr(i));
    TimeLimit = game::timeLimitFromParameters(parameters, TimeLimit);
}

// ---------------------------------------------------------------- flat buttons

// The pointer over a button raises it unless it is pressed; the other two
// go flat.
void TForm1::hoverButton(TPanel *button)
{
    for (TPanel *other : {Panel1, Panel3, Panel4}) {
        if (other == button) {
            if (other->BevelOuter() == bvNone)
                other->setBevelOuter(bvRaised);
        } else if (other->BevelOuter() != bvNone) {
            other->setBevelOuter(bvNone);
        }
    }
}

void TForm1::Panel1MouseMove(TShiftState, int, int)
{
    hoverButton(Panel1);
}
void TForm1::Panel3MouseMove(TShiftState, int, int)
{
    hoverButton(Panel3);
}
void TForm1::Panel4MouseMove(TShiftState, int, int)
{
    hoverButton(Panel4);
}

void TForm1::Panel2MouseMove(TShiftState, int, int)
{
    // nullptr matches no button, so the menu's background flattens all three.
    hoverButton(nullptr);
}

void TForm1::Panel1MouseDown(TMouseButton, TShiftState, int, int)
{
    // The press only lowers the button; whether it acts is decided on release.
    Panel1->setBevelOuter(bvLowered);
}
void TForm1::Panel3MouseDown(TMouseButton, TShiftState, int, int)
{
    Panel3->setBevelOuter(bvLowered);
}
void TForm1::Panel4MouseDown(TMouseButton, TShiftState, int, int)
{
    Panel4->setBevelOuter(bvLowered);
}

void TForm1::Panel1MouseUp(TMouseButton, TShiftState, int X, int Y)
{
    // A release outside does nothing and leaves the button lowered until the pointer next moves
    // over the menu's background.
    if (!game::releaseInside(X, Y, Panel1->Width(), Panel1->Height()))
        return;
    roundStart();
}

void TForm1::Panel3MouseUp(TMouseButton, TShiftState, int X, int Y)
{
    if (!game::releaseInside(X, Y, Panel3->Width(), Panel3->Height()))
        return;
    // Raised again before the modal dialog, because the call blocks until that dialog is closed.
    Panel3->setBevelOuter(bvRaised);
    Form4->ShowModal();
}

void TForm1::Panel4MouseUp(TMouseButton, TShiftState, int X, int Y)
{
    if (!game::releaseInside(X, Y, Panel4->Width(), Panel4->Height()))
        return;
    Panel4->setBevelOuter(bvRaised);
    Close();
}

// ---------------------------------------------------------------- hidden counters

void TForm1::Label4Click()
{
    ++VersionClicks;
    // An exact comparison, so the credit shows once, on the 50th click, and never again in that
    // run.
    if (VersionClicks == game::VersionClicksForCredits)
        Application->MessageBox(QStringLiteral("Programmed by Quillon"), QStringLiteral("Quillon"),
                                platform::MB_OK);
}

void TForm1::Label2Click()
{
    ++TitleClicks;
    if (TitleClicks == game::TitleClicksForHolyUp) {
        Application->MessageBox(QCoreApplication::translate("TForm1", "ホーリーアップ!"),
                                QStringLiteral("Kernel System"), platform::MB_ICONQUESTION);
        // Set after FormShow has read the command line, so this limit holds for the rest of the
        // run.
        TimeLimit = game::HolyUpTimeLimit;
    }
}

// ---------------------------------------------------------------- closing

void TForm1::FormClose()
{
    // The whole table is written at every close, even when nothing has changed since the last
    // save.
    saveRecords();
}
