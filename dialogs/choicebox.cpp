// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/choicebox.h"

#include "common/commondefs.h"
#include "dialogs/choicerules.h"
#include "platform/fonts.h"
#include "platform/services.h"

namespace {
constexpr int DefaultFontHeight = 12;
constexpr int CaptionFontHeight = 21;

constexpr int BoxWidth = 104;
constexpr int BoxHeight = 91;
constexpr int FrameInset = 1;
constexpr int FramePenWidth = 2;

constexpr int CaptionLeft = 32;
constexpr int PointerLeft = 9;
} // namespace

// Only the reference to the derived box's field is stored here. That field is initialised after
// this constructor returns, so a write through choice_ here would be overwritten.
TChoiceBox::TChoiceBox(const QString &caption, int &choice, const Choice &first,
                       const Choice &second, PointerStacking stacking)
    : choice_(choice)
{
    setCaption(caption);
    setBorderStyle(bsNoBorder);
    setStayOnTop(true);
    setClientSize(BoxWidth, BoxHeight);
    setColor(clr::Black);
    setFont(vclFont(designfont::MsPGothic, DefaultFontHeight));
    KeyPreview = true;

    // The controls are made in their stacking order.
    Shape1 = frame();
    // Exactly one of the two branches creates Image1, because PointerStacking has only these two
    // values.
    if (stacking == PointerStacking::UnderCaptions)
        Image1 = pointer();
    Label1 = captionLabel(dialogs::Caption1Top, first);
    Label2 = captionLabel(dialogs::Caption2Top, second);
    if (stacking == PointerStacking::OverCaptions)
        Image1 = pointer();
    // The timer must exist before connectHandlers, which dereferences Label1, Label2 and Timer1.
    Timer1 = blinkTimer();
    connectHandlers();
}

TShape *TChoiceBox::frame()
{
    auto *shape = new TShape(this);
    // A one-pixel inset on every side leaves a 102 × 89 frame inside the 104 × 91 client area.
    shape->setGeometry(FrameInset, FrameInset, BoxWidth - 2 * FrameInset,
                       BoxHeight - 2 * FrameInset);
    shape->Shape = stRoundRect;
    shape->BrushColor = clr::Black;
    shape->PenColor = clr::White;
    shape->PenWidth = FramePenWidth;
    return shape;
}

TLabel *TChoiceBox::captionLabel(int top, const Choice &choice)
{
    auto *label = new TLabel(this);
    label->setAutoSize(false);
    label->setGeometry(CaptionLeft, top, choice.width, choice.height);
    label->setFont(vclFont(designfont::MsPGothic, CaptionFontHeight, true));
    label->setFontColor(clr::White);
    label->setCaption(choice.text);
    // Moving over a caption selects it, with or without a button held.
    label->trackMouse();
    return label;
}

TImage *TChoiceBox::pointer()
{
    auto *image = new TImage(this);
    // The pointer starts beside the first caption, at top 16 + 3 = 19; FormShow sets the top again
    // at every showing.
    image->setGeometry(PointerLeft, dialogs::pointerTop(dialogs::FirstChoice), common::PointerSize,
                       common::PointerSize);
    image->setPicture(QPixmap(QStringLiteral(":/pictures/pointer_right.png")));
    return image;
}

TTimer *TChoiceBox::blinkTimer()
{
    auto *timer = new TTimer(this);
    timer->setInterval(common::PointerBlinkInterval);
    timer->setEnabled(true);
    return timer;
}

void TChoiceBox::connectHandlers()
{
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    OnKeyDown = [this](int &key, TShiftState shift) { FormKeyDown(key, shift); };
    Label1->OnMouseMove = [this](TShiftState s, int x, int y) { Label1MouseMove(s, x, y); };
    Label2->OnMouseMove = [this](TShiftState s, int x, int y) { Label2MouseMove(s, x, y); };
    Label1->OnClick = [this] { Label1Click(); };
    Label2->OnClick = [this] { Label2Click(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TChoiceBox::FormShow()
{
    // Every showing starts on the first choice, so an answer from a previous showing never carries
    // over.
    choice_ = dialogs::FirstChoice;
    Image1->setTop(dialogs::pointerTop(choice_));
    const QPoint at =
        dialogs::placement(platform::services().screen->size(), frameGeometry().size());
    move(at);
    // Clearing Decided makes FormCloseQuery refuse any close until this showing is answered.
    Decided = false;
    Image1->Show();
}

void TChoiceBox::FormCloseQuery(bool &CanClose)
{
    // Closing is allowed only after a confirm, a confirming key or a derived box has set Decided.
    CanClose = Decided;
}

void TChoiceBox::FormKeyDown(int &Key, TShiftState)
{
    // Up and Down select a fixed choice, while Return and Space confirm whatever choice_ already
    // holds.
    const dialogs::KeyOutcome outcome = dialogs::afterKey(Key, choice_);
    if (outcome.select)
        select(outcome.choice);
    // Showing the pointer after every key makes it visible at once, whatever phase the blink is
    // in.
    Image1->Show();
    if (outcome.confirm) {
        Decided = true;
        Close();
    }
}

void TChoiceBox::Label1MouseMove(TShiftState, int, int)
{
    select(dialogs::FirstChoice);
}

void TChoiceBox::Label2MouseMove(TShiftState, int, int)
{
    select(dialogs::SecondChoice);
}

void TChoiceBox::Label1Click()
{
    confirm(dialogs::FirstChoice);
}

void TChoiceBox::Label2Click()
{
    confirm(dialogs::SecondChoice);
}

void TChoiceBox::Timer1Timer()
{
    // Each tick flips visibility, so the pointer is shown for 300 ms and hidden for 300 ms.
    Image1->setVisible(!Image1->Visible());
}

void TChoiceBox::select(int choice)
{
    choice_ = choice;
    Image1->setTop(dialogs::pointerTop(choice));
    Image1->Show();
}

void TChoiceBox::confirm(int choice)
{
    // Decided must be set before Close, or FormCloseQuery would veto the close.
    choice_ = choice;
    Decided = true;
    Image1->Show();
    Close();
}
