// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "story/torva2.h"

#include "common/commondefs.h"
#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "dialogs/torva6.h"
#include "platform/fonts.h"
#include "story/script.h"
#include "story/storyrules.h"

#include <QCoreApplication>

TForm2 *Form2 = nullptr;

using platform::PlaySound;
using platform::SND_ASYNC;
using platform::SND_LOOP;
using platform::SND_NODEFAULT;
using platform::SND_RESOURCE;

namespace {
const QString PointerPicture = QStringLiteral(":/pictures/pointer_down.png");

// These are design-time sizes; FormShow resizes the window to the screen and re-places its parts.
constexpr int DesignWidth = 524;
constexpr int DesignHeight = 309;
constexpr int ApologyFontPixels = 21;
constexpr int MessageFontPixels = 16;
constexpr int HintFontPixels = 13;
constexpr int Panel1Height = 151;
constexpr int MessageLeft = 16;
// The three message lines stand 40 pixels apart inside the panel.
constexpr int MessageTops[] = {24, 64, 104};
constexpr int PanelOpenWaitMs = 500;

const QString DoSound = QStringLiteral("DO");
const QString VoiceSound = QStringLiteral("RA");
constexpr unsigned DoFlags = SND_RESOURCE | SND_NODEFAULT;
// Unlike DoFlags, the voice is asynchronous and loops; reveal stops it with an empty sound name.
constexpr unsigned VoiceFlags = SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_LOOP;

void playDo()
{
    PlaySound(DoSound, DoFlags);
}

TLabel *messageLine(TPanel *panel, int top)
{
    auto *line = new TLabel(panel);
    line->move(MessageLeft, top);
    line->setFont(vclFont(designfont::Fixedsys, MessageFontPixels));
    line->setFontColor(clr::White);
    line->setCaption(QString());
    return line;
}

// Stretch scales the picture to a PointerSize square.
TImage *pointer(QWidget *parent, int left, int top)
{
    auto *image = new TImage(parent);
    image->setGeometry(left, top, common::PointerSize, common::PointerSize);
    image->Stretch = true;
    image->setPicture(QPixmap(PointerPicture));
    return image;
}

// Only play commands pass a callback, so MciNotify hears only about the end of a piece.
void sendMusic(const QString &command, platform::MciNotifyTarget *callback = nullptr)
{
    platform::services().music->sendString(command, callback);
}

// A title card tinted step by step, each tint painted before its wait.
void fade(TLabel *card, const story::TitleFade &steps)
{
    for (const story::FadeStep &step : steps) {
        card->setFontColor(step.colour);
        // repaint paints at once rather than queueing an update, so each tint shows before its
        // wait.
        card->repaint();
        platform::Sleep(step.wait);
    }
}
} // namespace

TForm2::TForm2()
{
    setCaption(QStringLiteral("Story"));
    setBorderStyle(bsNoBorder);
    setStayOnTop(true);
    setColor(clr::Black);
    setFont(vclFont(designfont::MsPGothic, ApologyFontPixels, true));
    resize(DesignWidth, DesignHeight);

    Label1 = new TLabel(this);
    Label1->move(11, 24);
    Label1->setFont(vclFont(designfont::MsPGothic, ApologyFontPixels, true));
    Label1->setFontColor(clr::White);
    Label1->setCaption(QCoreApplication::translate(
        "TForm2", "ストーリーが初期のものと大きく変わってしまったことを"));

    Label2 = new TLabel(this);
    Label2->move(152, 80);
    Label2->setFont(vclFont(designfont::MsPGothic, ApologyFontPixels, true));
    Label2->setFontColor(clr::White);
    Label2->setCaption(QCoreApplication::translate("TForm2", "お詫び申し上げます。"));

    // The panel stays hidden until the opening shows it after the title cards and the name dialog.
    Panel1 = new TPanel(this);
    Panel1->setGeometry(0, 120, DesignWidth, Panel1Height);
    Panel1->setColor(clr::Black);
    Panel1->setBevelOuter(bvRaised);
    Panel1->setBevelInner(bvLowered);
    Panel1->setFont(vclFont(designfont::Fixedsys, MessageFontPixels));
    Panel1->setFontColor(clr::White);
    Panel1->Hide();
    Mes1 = messageLine(Panel1, MessageTops[0]);
    Mes2 = messageLine(Panel1, MessageTops[1]);
    Mes3 = messageLine(Panel1, MessageTops[2]);

    Button1 = new TButton(this);
    // Zero size keeps it unseen; Default and Cancel let Enter and Esc click it.
    Button1->setGeometry(0, 0, 0, 0);
    Button1->Default = true;
    Button1->Cancel = true;

    Label3 = new TLabel(this);
    Label3->move(312, 288);
    Label3->setFont(vclFont(designfont::MsPGothic, HintFontPixels, false, false, true));
    Label3->setFontColor(clr::Yellow);
    Label3->setCaption(QCoreApplication::translate("TForm2", "[Alt]+[F4]でとばすことができます。"));
    Label3->Hide();

    Image0 = pointer(this, 248, 280);

    Timer1 = new TTimer(this);
    // Blinking starts only when FormShow runs.
    Timer1->setEnabled(false);
    Timer1->setInterval(common::PointerBlinkInterval);

    Image1 = pointer(Panel1, 248, 129);

    Label4 = new TLabel(this);
    Label4->move(160, 56);
    Label4->setFont(vclFont(designfont::MsPGothic, ApologyFontPixels));
    Label4->setFontColor(clr::Silver);
    Label4->setCaption(QStringLiteral("Quillon Presents"));
    Label4->Hide();

    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool &canClose) { FormCloseQuery(canClose); };
    // Clicking almost anywhere runs a step; Label3 instead closes the window.
    const TNotifyEvent step = [this] { Button1Click(); };
    OnClick = step;
    Label1->OnClick = step;
    Label2->OnClick = step;
    Image0->OnClick = step;
    Panel1->OnClick = step;
    Mes1->OnClick = step;
    Mes2->OnClick = step;
    Mes3->OnClick = step;
    Image1->OnClick = step;
    Button1->OnClick = step;
    Label3->OnClick = [this] { Label3Click(); };
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

void TForm2::FormShow()
{
    const QSize screen = platform::services().screen->size();
    // Resizing alone does not cover the desktop's panels, hence the full-screen state set just
    // below.
    setClientSize(screen.width(), screen.height());
    setLeft(0);
    setTop(0);
    // Asked of the window manager too: a window the size of the screen is
    // still kept below the desktop's panels, a full-screen one covers them.
    setWindowState(windowState() | Qt::WindowFullScreen);
    const story::StoryLayout layout = story::storyPlacement(screen, Label1->size(), Label2->size(),
                                                            Panel1->Height(), Label3->size());
    Label1->move(layout.label1);
    Label2->move(layout.label2);
    Panel1->Hide();
    Label1->Show();
    Label2->Show();
    Panel1->setGeometry(0, layout.panel1Top, ClientWidth(), Panel1->Height());
    Image1->move(layout.image1);
    // Each showing starts at scene 0, so its first step plays the opening.
    SceneIndex = 0;
    Label3->move(layout.label3);
    Button1->setEnabled(true);
    Button1->setFocus();
    Image0->move(layout.image0);
    raise();
    activateWindow();
    // MusicFile is cleared, so a skip or close before the music starts sends no stop command.
    MusicFile.clear();
    Timer1->setEnabled(true);
    Image0->Show();
}

void TForm2::Timer1Timer()
{
    // The pointer that blinks is the one that belongs to whatever is on view: the panel's pointer
    // or the screen's.
    TImage *blinking = Panel1->Visible() ? Image1 : Image0;
    blinking->setVisible(!blinking->Visible());
}

// One step: the next scene (the whole opening at the first), or the end.
void TForm2::Button1Click()
{
    // Clicks handled inside a step (by dropInputMadeDuringStep or a modal dialog) re-enter here
    // and return at once.
    if (stepRunning_)
        return;
    stepRunning_ = true;
    // A visible hint means a story has already been played to its end. The questionnaire uses
    // this, and it is restored at the end of the step.
    const bool hintWasVisible = Label3->Visible();
    Timer1->setEnabled(false);
    Image0->Hide();
    Image1->Hide();
    Label3->Hide();
    for (TLabel *line : {Mes1, Mes2, Mes3})
        line->setCaption(QString());

    // Questions don't end the step: the answer leads straight on to its target. The loop stops
    // after the first scene that is not a question, or at the end marker.
    for (;;) {
        Button1->setEnabled(false);
        playDo();
        if (SceneIndex == 0)
            opening(hintWasVisible);
        if (SceneIndex == 3)
            startMusic(story::StoryMusic);
        // The script is chosen on each pass because the questionnaire in the opening sets
        // YesCount.
        const story::Scene &scene =
            story::selectScript(SfcMode, Form5->PlayerSex, YesCount)[SceneIndex];
        showScene(scene);
        // Showing the hint also lets FormCloseQuery allow the Close that follows.
        if (story::isEndMarker(scene)) {
            stopMusic(story::StoryMusic);
            Label3->Show();
            dropInputMadeDuringStep();
            stepRunning_ = false;
            Close();
            return;
        }
        // Holding Shift shows the lines at once, as instant scenes do.
        if (!story::isInstant(scene) && !platform::services().keyboard->shiftDown())
            reveal(story::hasVoice(scene));
        Button1->setEnabled(true);
        Button1->setFocus();
        if (!story::isQuestion(scene)) {
            // For a non-question the answer is ignored; AnswerYes is only a filler.
            SceneIndex = story::nextScene(scene, SceneIndex, common::AnswerYes);
            break;
        }
        dropInputMadeDuringStep();
        Form6->ShowModal();
        // For "3,12,07", yes leads to scene 12 and any other answer to scene 7.
        SceneIndex = story::nextScene(scene, SceneIndex, Form6->Answer);
    }

    dropInputMadeDuringStep();
    Timer1->setEnabled(true);
    (Panel1->Visible() ? Image1 : Image0)->Show();
    Label3->setVisible(hintWasVisible);
    stepRunning_ = false;
}

// The first step of a showing: title cards, name and sex, the panel and, in
// SFC mode, the questionnaire.
void TForm2::opening(bool hintWasVisible)
{
    Label1->Hide();
    Label2->Hide();
    // Each caption is set before Width is read, so that the card is centred on its own text.
    Label4->setTop(ClientHeight() / 2);
    Label4->setCaption(QStringLiteral("Quillon Presents"));
    Label4->setLeft((ClientWidth() - Label4->Width()) / 2);
    Label4->Show();
    fade(Label4, story::FirstCardFade);
    Label4->setCaption(QStringLiteral("TORVA"));
    Label4->setLeft((ClientWidth() - Label4->Width()) / 2);
    fade(Label4, story::SecondCardFade);

    // Clicks made during the fades are dropped so that they cannot act on the name dialog.
    dropInputMadeDuringStep();
    Form3->ShowModal();
    playDo();
    Panel1->Show();
    repaint();
    platform::Sleep(PanelOpenWaitMs);
    if (SfcMode)
        questionnaire(hintWasVisible);
}

void TForm2::questionnaire(bool hintWasVisible)
{
    startMusic(story::QuestionnaireMusic);
    // YesCount counts the opening question too. A boy who says yes to it and to 28 statements
    // reaches 29 and gets SpecialScript.
    YesCount = 0;
    const auto statements = story::selectStatements(Form5->PlayerSex);
    for (int i = 0; i < static_cast<int>(statements.size()); ++i) {
        Mes1->setCaption(QCoreApplication::translate("Statements", statements[i]));
        // The translated end marker is empty and ends the list; the loop bound stops it too.
        if (Mes1->Caption().isEmpty())
            break;
        Panel1->repaint();
        dropInputMadeDuringStep();
        Form6->ShowModal();
        if (Form6->Answer == common::AnswerYes)
            ++YesCount;
        // Mes2 is cleared after every answer, so the plea shows only right after a refusal.
        Mes2->setCaption(QString());
        if (i == 0 && Form6->Answer == common::AnswerNo) {
            // A player who has already seen a story to its end may refuse. That skips the rest of
            // the questionnaire and, with SceneIndex 1, scene 0 as well.
            if (hintWasVisible) {
                SceneIndex = 1;
                break;
            }
            Mes2->setCaption(QCoreApplication::translate("Story", story::QuestionnairePlea));
            // With i = -1 the loop's increment asks the opening question again. A refusal added
            // nothing to YesCount.
            i = -1;
        }
    }
    stopMusic(story::QuestionnaireMusic);
    playDo();
}

void TForm2::showScene(const story::Scene &scene)
{
    // reveal reads the widths that these captions give the labels, so the captions must be set
    // first.
    Mes1->setCaption(SetPmesName(QCoreApplication::translate("Story", scene.Line1)));
    Mes2->setCaption(SetPmesName(QCoreApplication::translate("Story", scene.Line2)));
    Mes3->setCaption(SetPmesName(QCoreApplication::translate("Story", scene.Line3)));
}

// The lines grow from the left, 16 pixels per pass; up to 15 pixels at the
// right end stay hidden, where the script's lines hold blanks.
void TForm2::reveal(bool voice)
{
    TLabel *const lines[] = {Mes1, Mes2, Mes3};
    int natural[std::size(lines)];
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        natural[i] = lines[i]->Width();
        lines[i]->setWidth(0);
    }
    Panel1->repaint();
    if (voice)
        PlaySound(VoiceSound, VoiceFlags);
    for (std::size_t i = 0; i < std::size(lines); ++i) {
        for (const int width : story::revealWidths(natural[i])) {
            lines[i]->setWidth(width);
            lines[i]->repaint();
            platform::Sleep(story::RevealPassMs);
        }
    }
    if (voice)
        PlaySound(QString(), 0);
}

QString TForm2::SetPmesName(const QString &text)
{
    // The name is read from the name dialog's edit field each time a line is shown.
    return story::replaceName(text, Form3->Edit1->Text());
}

void TForm2::Label3Click()
{
    // The hint is visible here, so FormCloseQuery allows the Close.
    if (!MusicFile.isEmpty())
        stopMusic(MusicFile);
    Close();
}

void TForm2::FormCloseQuery(bool &CanClose)
{
    // Alt+F4 is refused until the hint shows, that is, until a story has reached its end.
    CanClose = Label3->Visible();
    if (CanClose && !MusicFile.isEmpty())
        stopMusic(MusicFile);
}

// The piece has played to its end: from the start again.
void TForm2::MciNotify(int wParam)
{
    // Other notifications, and ones arriving after stopMusic cleared MusicFile, are ignored.
    if (wParam != platform::MCI_NOTIFY_SUCCESSFUL || MusicFile.isEmpty())
        return;
    sendMusic(story::mciSeekToStart(MusicFile));
    sendMusic(story::mciPlayNotify(MusicFile), this);
}

void TForm2::startMusic(const QString &file)
{
    // Recording the piece lets Label3Click, FormCloseQuery and MciNotify act on it.
    MusicFile = file;
    sendMusic(story::mciOpen(file));
    sendMusic(story::mciPlayNotify(file), this);
}

void TForm2::stopMusic(const QString &file)
{
    sendMusic(story::mciStop(file));
    sendMusic(story::mciClose(file));
    MusicFile.clear();
}

// The waits of a step hold clicks and keys back until the step is over.
// They are let through here while the step still counts as running, so they
// fall on the floor: an impatient player skips no scene unseen, and a key
// meant for the story does not answer the next dialog.
void TForm2::dropInputMadeDuringStep()
{
    // The assertion holds this to the middle of a step, where stepRunning_ turns re-entering
    // clicks into no-ops.
    Q_ASSERT(stepRunning_);
    QCoreApplication::processEvents();
}
