// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/torva3.h"

#include "dialogs/namerules.h"
#include "dialogs/namevalidator.h"
#include "dialogs/torva5.h"
#include "platform/fonts.h"
#include "platform/services.h"

#include <QCoreApplication>

TForm3 *Form3 = nullptr;

namespace {
// The macro only marks these strings for extraction. They are translated where they are used,
// through QCoreApplication::translate with the same "TForm3" context.
const char *const Prompt = QT_TRANSLATE_NOOP("TForm3", "あなたの名前を入力してください。");
const char *const Refusal = QT_TRANSLATE_NOOP("TForm3", "自分の名前を入れてください。");

constexpr int BoxWidth = 403;
constexpr int BoxHeight = 156;
constexpr int TextHeight = 21;
constexpr int ButtonFontHeight = 12;
constexpr int FramePenWidth = 2;

// The same critical-stop beep marks both kinds of rejection: a character the validator refuses and
// a name that OK refuses.
void beepCriticalStop()
{
    platform::services().sound->messageBeep(platform::MB_ICONHAND);
}
} // namespace

TForm3::TForm3()
{
    setCaption(QStringLiteral("Name"));
    setBorderStyle(bsNoBorder);
    setStayOnTop(true);
    setClientSize(BoxWidth, BoxHeight);
    setColor(clr::Black);
    setFont(vclFont(designfont::System, TextHeight));
    ScreenCenter = true;

    Shape1 = new TShape(this);
    Shape1->setGeometry(1, 1, 401, 153);
    Shape1->Shape = stRoundRect;
    // With a clear brush only the white outline is drawn, so the black form shows through the
    // frame.
    Shape1->BrushStyle = bsClear;
    Shape1->PenColor = clr::White;
    Shape1->PenWidth = FramePenWidth;

    Label1 = new TLabel(this);
    Label1->move(64, 24);
    Label1->setFont(vclFont(designfont::System, TextHeight, true));
    Label1->setFontColor(clr::White);
    Label1->setCaption(QCoreApplication::translate("TForm3", Prompt));

    Edit1 = new TEdit(this);
    Edit1->setGeometry(80, 54, 233, 26);
    Edit1->setFont(vclFont(designfont::System, TextHeight));
    QPalette editColours = Edit1->palette();
    editColours.setColor(QPalette::Base, clr::White);
    editColours.setColor(QPalette::Text, clr::Black);
    Edit1->setPalette(editColours);
    // The limit is in code page 932 bytes, which the validator counts.
    nameValidator_ = new NameValidator(Edit1);
    Edit1->setValidator(nameValidator_);

    Button1 = new TButton(this);
    Button1->setGeometry(160, 104, 75, 25);
    Button1->setFont(vclFont(designfont::MsPGothic, ButtonFontHeight));
    Button1->setText(QStringLiteral("OK"));
    // As the default button, OK is pressed by Return while it is enabled.
    Button1->Default = true;

    setTabOrder(Edit1, Button1);

    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Button1->OnClick = [this] { Button1Click(); };
    nameValidator_->OnRefused = beepCriticalStop;
}

void TForm3::FormShow()
{
    // A refusal on an earlier showing may have left the yellow refusal text, so the prompt and its
    // colour are restored here.
    Label1->setCaption(QCoreApplication::translate("TForm3", Prompt));
    Label1->setFontColor(clr::White);
    Edit1->setFocus();
    Edit1->selectAll();
    // Called directly because showing the box fires no change event, and the OK state must match
    // the text already kept.
    Edit1Change();
    Decided = false;
}

void TForm3::Edit1Change()
{
    Button1->setEnabled(dialogs::canSubmit(Edit1->Text()));
}

void TForm3::Button1Click()
{
    if (dialogs::isRefusedName(Edit1->Text())) {
        Label1->setCaption(QCoreApplication::translate("TForm3", Refusal));
        Label1->setFontColor(clr::Yellow);
        focusEdit();
        // OK stays disabled until the text changes again and Edit1Change re-enables it for any
        // non-empty text.
        Button1->setEnabled(false);
        beepCriticalStop();
        return;
    }
    // Form5 must already exist. The sex is asked modally while this box is still open, and only
    // afterwards is this box allowed to close.
    Form5->ShowModal();
    Decided = true;
    Close();
}

void TForm3::FormCloseQuery(bool &CanClose)
{
    CanClose = Decided;
}

// Entering the edit from elsewhere selects its whole text, as it does when
// the box opens with the name of the last story, so typing replaces it.
void TForm3::focusEdit()
{
    // Returning early when the edit already has focus leaves the player's cursor and selection as
    // they are.
    if (focusWidget() == Edit1)
        return;
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}
