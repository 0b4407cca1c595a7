// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The English edition: every text of the translation finished and
// compiled in, the windows' English texts in their places, and the whole
// story played in English through the fakes on every route, each line
// fitting the message panel of a 640 x 480 screen.
#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "dialogs/torva6.h"
#include "game/pullrules.h"
#include "game/torva1.h"
#include "platform/language.h"
#include "records/recordtexts.h"
#include "records/torva4.h"
#include "story/script.h"
#include "story/torva2.h"
#include "support/testsupport.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <deque>
#include <map>
#include <set>

namespace {

// The longest name an English player can give: 14 letters (14 bytes).
const QString LongestName = QStringLiteral("WWWWWWWWWWWWWW");
const QSize SmallScreen(640, 480);
constexpr int MessageLeft = 16; // the message lines' left margin, kept on the right too
constexpr int StepLimit = 200;
constexpr int RouteLimit = 256;

struct Message {
    QString context;
    QString source;
    QString translation;
    bool finished;
};

QList<Message> readTs(const QString &path)
{
    QList<Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            message = {context, xml.readElementText(), {}, true};
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value("type").toString();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                continue;
            message.finished = type.isEmpty();
            message.translation = xml.readElementText();
            messages.append(message);
        }
    }
    return messages;
}

// Kana, kanji, full-width forms and Japanese punctuation.
bool hasJapanese(const QString &text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) ||
            (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

QStringList placeholders(const QString &text)
{
    static const QRegularExpression marks(QStringLiteral("%[0-9s]"));
    QStringList found;
    for (const auto &match : marks.globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found;
}

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

// Characters the font itself has, so none is drawn from a fallback font.
bool fontHasAll(const QFont &font, const QString &text)
{
    const QRawFont raw = QRawFont::fromFont(font);
    for (const uint c : text.toUcs4()) {
        if (!raw.supportsCharacter(c))
            return false;
    }
    return true;
}

struct Shown {
    QString lines[3];
    int revealedWidths[3];
    bool operator<(const Shown &other) const
    {
        return std::tie(lines[0], lines[1], lines[2]) <
               std::tie(other.lines[0], other.lines[1], other.lines[2]);
    }
};

} // namespace

class TestEnglish : public QObject {
    Q_OBJECT

    // The route being played.
    std::deque<int> questionnaireAnswers; // Form6's answers while the questionnaire runs
    std::set<int> noAtFirstAsking;        // question scenes answered no the first time
    std::set<int> answeredNo;
    QList<int> questionScenes; // in the order asked
    QList<QStringList> questionnaireShown;
    std::set<Shown> shown;
    int sex = 0;

    static platform::FakeServices &fakes() { return testsupport::fakes(); }

    void record()
    {
        Shown seen;
        TLabel *const lines[] = {Form2->Mes1, Form2->Mes2, Form2->Mes3};
        for (int i = 0; i < 3; ++i) {
            seen.lines[i] = lines[i]->Caption();
            seen.revealedWidths[i] = lines[i]->Width();
        }
        shown.insert(seen);
    }

    void answerYesNo()
    {
        int answer = 0;
        if (!questionnaireAnswers.empty()) {
            questionnaireShown.append({Form2->Mes1->Caption(), Form2->Mes2->Caption()});
            answer = questionnaireAnswers.front();
            questionnaireAnswers.pop_front();
        } else {
            record();
            const int scene = Form2->SceneIndex;
            questionScenes.append(scene);
            if (noAtFirstAsking.count(scene) && !answeredNo.count(scene)) {
                answeredNo.insert(scene);
                answer = 1;
            }
        }
        Form6->Answer = answer;
        Form6->Decided = true;
        Form6->Close();
    }

    static bool closing() { return Form2->ModalResult() != mrNone; }

    // One showing of the story; returns the script it played.
    const story::Scene *play(bool sfc, int playerSex, std::deque<int> questionnaire,
                             std::set<int> noAt)
    {
        Form2->SfcMode = sfc;
        sex = playerSex;
        questionnaireAnswers = std::move(questionnaire);
        noAtFirstAsking = std::move(noAt);
        answeredNo.clear();
        questionScenes.clear();
        Form2->ShowModal();
        return story::selectScript(sfc, playerSex, Form2->YesCount).data();
    }

    // Every route of one script: each question answered no the first time
    // it is asked, in every combination the routes reach. Returns the texts
    // shown, and fails if a scene of the script was never shown.
    void playEveryRoute(bool sfc, int playerSex, const std::deque<int> &questionnaire,
                        story::Script expected)
    {
        shown.clear();
        std::set<std::set<int>> tried;
        QList<std::set<int>> toTry{{}};
        while (!toTry.isEmpty() && int(tried.size()) < RouteLimit) {
            const std::set<int> noAt = toTry.takeFirst();
            if (!tried.insert(noAt).second)
                continue;
            const story::Scene *script = play(sfc, playerSex, questionnaire, noAt);
            QCOMPARE(script, expected.data());
            for (const int scene : questionScenes) {
                std::set<int> next = noAt;
                next.insert(scene);
                toTry.append(next);
            }
        }
        QVERIFY(toTry.isEmpty());

        // Every scene was shown, in English, with the name put in.
        for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
            const story::Scene &scene = expected[i];
            Shown wanted;
            const char *const lines[] = {scene.Line1, scene.Line2, scene.Line3};
            for (int l = 0; l < 3; ++l)
                wanted.lines[l] = QCoreApplication::translate("Story", lines[l])
                                      .replace(QStringLiteral("%s"), LongestName);
            QVERIFY2(
                shown.count(wanted),
                qPrintable(QStringLiteral("scene %1 never shown: %2").arg(i).arg(wanted.lines[0])));
        }
        checkLines();
    }

    // Each line English, in the panel's own font, inside the panel, and
    // wholly uncovered once revealed.
    void checkLines()
    {
        const QFont font = Form2->Mes1->font();
        const QFontMetrics metrics(font);
        const int right = Form2->Panel1->Width() - MessageLeft;
        for (const Shown &seen : shown) {
            for (int l = 0; l < 3; ++l) {
                const QString &line = seen.lines[l];
                if (line.isEmpty())
                    continue;
                const QString where =
                    QStringLiteral("line %1 of \"%2\"").arg(l + 1).arg(seen.lines[0]);
                QVERIFY2(!hasJapanese(line), qPrintable(where));
                QVERIFY2(fontHasAll(font, line), qPrintable(where));
                const int visible = metrics.horizontalAdvance(withoutTrailingBlanks(line));
                QVERIFY2(MessageLeft + visible <= right,
                         qPrintable(QStringLiteral("%1: %2 px too wide")
                                        .arg(where)
                                        .arg(MessageLeft + visible - right)));
                QVERIFY2(visible <= seen.revealedWidths[l],
                         qPrintable(QStringLiteral("%1: the reveal leaves %2 px covered")
                                        .arg(where)
                                        .arg(visible - seen.revealedWidths[l])));
            }
        }
    }

    void checkQuestionnaire(std::span<const char *const> statements)
    {
        const QFontMetrics metrics(Form2->Mes1->font());
        const int right = Form2->Panel1->Width() - MessageLeft;
        QCOMPARE(questionnaireShown.size(), int(statements.size()) - 1);
        for (int i = 0; i + 1 < int(statements.size()); ++i) {
            const QString expected = QCoreApplication::translate("Statements", statements[i]);
            QCOMPARE(questionnaireShown[i][0], expected);
            QVERIFY2(!hasJapanese(expected), qPrintable(expected));
            QVERIFY2(fontHasAll(Form2->Mes1->font(), expected), qPrintable(expected));
            QVERIFY2(MessageLeft + metrics.horizontalAdvance(withoutTrailingBlanks(expected)) <=
                         right,
                     qPrintable(expected));
        }
    }

    static std::deque<int> allYes(int playerSex)
    {
        return std::deque<int>(story::selectStatements(playerSex).size() - 1, 0);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(platform::installLanguage(platform::Language::English));
        testsupport::createForms();
        platform::services().modalShown = [this](TForm &form) {
            if (&form == Form2) {
                int clicks = 0;
                while (!closing() && clicks++ < StepLimit) {
                    QTest::mouseClick(Form2, Qt::LeftButton, {}, QPoint(1, 1));
                    if (!closing())
                        record();
                }
                QVERIFY(closing());
            } else if (&form == Form3) {
                Form3->Edit1->setText(LongestName);
                Form3->findChild<TButton *>()->Click(); // the name box asks the sex itself
            } else if (&form == Form5) {
                Form5->PlayerSex = sex;
                Form5->Decided = true;
                Form5->Close();
            } else if (&form == Form6) {
                answerYesNo();
            }
        };
    }

    void init()
    {
        fakes().clear();
        fakes().keyboard.shift = false;
        fakes().screen.screenSize = SmallScreen;
        Form2->Label3->Hide();
        questionnaireShown.clear();
    }

    // The .ts holds a finished English text for every source text, with
    // the same placeholders, and the program carries it compiled.
    void everyTextTranslated()
    {
        const QList<Message> messages = readTs(QStringLiteral(TORVA_TS_FILE));
        QVERIFY(messages.size() > 300);
        for (const Message &m : messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source;
            QVERIFY2(m.finished && !m.translation.isEmpty(), qPrintable(where));
            QVERIFY2(!hasJapanese(m.translation), qPrintable(where));
            QCOMPARE(placeholders(m.translation), placeholders(m.source));
            QCOMPARE(QCoreApplication::translate(qPrintable(m.context), qPrintable(m.source)),
                     m.translation);
        }
    }

    // The story's English, written one way: each row a pattern that no
    // line of the story or the questionnaire may hold, and what to write.
    void storyWording_data()
    {
        QTest::addColumn<QString>("contexts");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("instead");
        const QString story = QStringLiteral("Story Statements");
        // One spelling of each name.
        QTest::newRow("the father") << story << "Butto(?!cles)"
                                    << "Buttocles";
        QTest::newRow("the demon lord") << story << "Clog(?!goth)"
                                        << "Cloggoth";
        QTest::newRow("the castle") << story << "Flush(?!more)"
                                    << "Flushmore";
        // The mother calls herself Mom, as she does in the short course.
        QTest::newRow("Mom") << story << "\\b(Mother|Mommy|Mum|Mama)\\b"
                             << "Mom";
        QTest::newRow("ellipsis") << story << "\u2026"
                                  << "...";
        // American English, and the game's own units.
        QTest::newRow("spelling") << story
                                  << "colour|favourite|realis|travell|neighbour|honour|"
                                     "metre|centre|grey\\b"
                                  << "American spelling";
        QTest::newRow("idioms")
            << story
            << "cut a long story short|nothing for it|bed hair|\\bwee\\b|do sums|"
               "\\bscales\\b|\\bmum\\b|\\bloo\\b|fortnight"
            << "American idiom";
        QTest::newRow("units") << story << "\\b(inch|inches|feet tall|foot|yards?|miles? tall)\\b"
                               << "metres and centimetres";
        // The roll hangs in the bathroom, not in the bowl.
        QTest::newRow("bowl") << story << "in the toilet\\b"
                              << "in the bathroom";
        QTest::newRow("have done") << QStringLiteral("Statements")
                                   << "^I have (\\w+ed|been|seen|gone|done|made|built|struck|"
                                      "swung|written|beaten|fallen|eaten|taken)\\b"
                                   << "I've / I once ...";
        QTest::newRow("blank before a mark") << story << "\\w +[,.!?;:]"
                                             << "the mark closed up";
        QTest::newRow("double blank") << story << "\\S  +\\S"
                                      << "one blank";
    }
    void storyWording()
    {
        QFETCH(QString, contexts);
        QFETCH(QString, pattern);
        QFETCH(QString, instead);
        const QRegularExpression rule(pattern);
        QVERIFY(rule.isValid());
        int read = 0;
        for (const Message &m : readTs(QStringLiteral(TORVA_TS_FILE))) {
            if (!contexts.split(QLatin1Char(' ')).contains(m.context))
                continue;
            ++read;
            const QRegularExpressionMatch found = rule.match(withoutTrailingBlanks(m.translation));
            QVERIFY2(!found.hasMatch(),
                     qPrintable(QStringLiteral("\"%1\" in \"%2\": write %3")
                                    .arg(found.captured(), m.translation, instead)));
        }
        QVERIFY(read > 50);
    }

    void windowsInEnglish()
    {
        QCOMPARE(Form4->windowTitle(), QStringLiteral("High Scores"));
        QCOMPARE(Form4->Button2->text(), QStringLiteral("&Reset High Scores"));
        QCOMPARE(Form5->Label1->Caption(), QStringLiteral("BOY"));
        QCOMPARE(Form5->Label2->Caption(), QStringLiteral("GIRL"));
        QCOMPARE(Form6->Label1->Caption(), QStringLiteral("YES"));
        QCOMPARE(Form6->Label2->Caption(), QStringLiteral("NO"));
        QCOMPARE(Form1->Label7->Caption(), QStringLiteral("Meters"));
        QCOMPARE(Form1->Label9->Caption(), QStringLiteral("Time Left (s)"));
        QCOMPARE(game::resultText(1234), QStringLiteral("You pulled 3m 8cm!"));
        QCOMPARE(records::sexText(2), QStringLiteral("BOY"));
        QCOMPARE(records::sexText(0), QString());
        // The panel's English font, at the Japanese one's pixel size.
        QCOMPARE(QFontInfo(Form2->Mes1->font()).family(), QStringLiteral("Liberation Mono"));
        QCOMPARE(Form2->Mes1->font().pixelSize(), 16);
        QVERIFY(QFontInfo(Form2->Mes1->font()).fixedPitch());
    }

    // Labels that do not grow with their text still show all of it.
    void fixedLabelsHoldTheirText()
    {
        for (TLabel *label : {Form5->Label1, Form5->Label2, Form6->Label1, Form6->Label2}) {
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->Caption());
            QVERIFY2(needed <= label->Width(), qPrintable(label->Caption()));
        }
        // The main window's captions stay on their grey side areas.
        QVERIFY(Form1->Label7->x() + Form1->Label7->Width() <= Form1->Shape1->width());
        QVERIFY(Form1->Label9->x() + Form1->Label9->Width() <= Form1->ClientWidth());
        QVERIFY(Form1->Label9->x() >= Form1->Shape2->x());
        // The high-score window's widest date and sex inside their columns.
        const QFontMetrics row(Form4->Label10->font());
        QVERIFY(Form4->Label10->x() +
                    row.horizontalAdvance(QStringLiteral("2026/12/31  23:59:59")) <=
                Form4->ClientWidth());
        for (int code = 1; code <= 3; ++code)
            QVERIFY(Form4->Label13->x() + row.horizontalAdvance(records::sexText(code)) <
                    Form4->Label7->x());
        const QFontMetrics button(Form4->Button2->font());
        QVERIFY(button.horizontalAdvance(QStringLiteral("Reset High Scores")) <
                Form4->Button2->width() - 8);
        // The apology and the skip hint on the smallest screen.
        for (TLabel *label : {Form2->Label1, Form2->Label2, Form2->Label3})
            QVERIFY2(label->Width() <= SmallScreen.width(), qPrintable(label->Caption()));
        // The name prompt and its refusal inside the name box.
        const QFontMetrics prompt(Form3->Label1->font());
        for (const char *text :
             {"あなたの名前を入力してください。", "自分の名前を入れてください。"}) {
            const QString english = QCoreApplication::translate("TForm3", text);
            QVERIFY2(Form3->Label1->x() + prompt.horizontalAdvance(english) <=
                         Form3->outerWidth() - 8,
                     qPrintable(english));
        }
    }

    // A name of fourteen wide letters ends short of the sex column, in the
    // window as drawn; a name of ordinary width keeps the row's size.
    void aWideNameStaysOutOfTheSexColumn()
    {
        const QString wide(14, QLatin1Char('M'));
        const QString before = Form1->RecordName[0];
        const int sexBefore = Form1->RecordSex[0];
        Form1->RecordName[0] = wide;
        Form1->RecordSex[0] = 3; // GIRL, the widest
        Form4->FormShow();
        Form1->RecordName[0] = before;
        Form1->RecordSex[0] = sexBefore;
        QCOMPARE(Form4->Label4->Caption(), wide);
        QCOMPARE(Form4->Label13->Caption(), QStringLiteral("GIRL"));

        // Ink columns of the first row, drawn with one of the two labels hidden.
        auto inkColumns = [](TLabel *hidden) {
            hidden->hide();
            const QImage panel = Form4->Panel1->grab().toImage();
            hidden->show();
            const QColor face = panel.pixelColor(Form4->Label4->x() - 4, Form4->Label4->y());
            int left = panel.width(), right = -1;
            // From the name's column to the length's.
            const QRect row(Form4->Label4->x(), Form4->Label13->y(),
                            Form4->Label7->x() - Form4->Label4->x(), Form4->Label13->height());
            for (int y = row.top(); y <= row.bottom(); ++y)
                for (int x = row.left(); x <= row.right(); ++x)
                    if (panel.pixelColor(x, y) != face) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            return std::pair{left, right};
        };
        const auto [nameLeft, nameRight] = inkColumns(Form4->Label13);
        const auto [sexLeft, sexRight] = inkColumns(Form4->Label4);
        QVERIFY(nameRight > nameLeft && sexRight > sexLeft);
        // A clear blank between the columns: more than eight pixels.
        QVERIFY2(
            sexLeft - nameRight > 8,
            qPrintable(
                QStringLiteral("name ends at %1, GIRL starts at %2").arg(nameRight).arg(sexLeft)));
        // Still a name to read: not shrunk below three quarters of the row's size.
        QVERIFY(Form4->Label4->font().pixelSize() * 4 >= Form4->Panel1->font().pixelSize() * 3);

        Form1->RecordName[0] = QStringLiteral("Anna");
        Form4->FormShow();
        QCOMPARE(Form4->Label4->font().pixelSize(), Form4->Panel1->font().pixelSize());
        QCOMPARE(Form4->Label4->y(), Form4->Label13->y());
        Form1->RecordName[0] = before;
        Form4->FormShow();
    }

    void shortStory() { playEveryRoute(false, 0, {}, story::ShortScript); }
    void shortStoryThirdChoice() { playEveryRoute(false, -1, {}, story::ShortScriptNeither); }
    void sfcStoryBoy()
    {
        playEveryRoute(true, 0, allYes(0), story::SfcScriptBoy);
        questionnaireShown = questionnaireShown.mid(0, int(std::size(story::StatementsBoy)) - 1);
        checkQuestionnaire(story::StatementsBoy);
    }
    void sfcStoryGirl()
    {
        playEveryRoute(true, 1, allYes(1), story::SfcScriptGirl);
        questionnaireShown = questionnaireShown.mid(0, int(std::size(story::StatementsGirl)) - 1);
        checkQuestionnaire(story::StatementsGirl);
    }
    void sfcStoryThirdChoice()
    {
        playEveryRoute(true, -1, allYes(-1), story::SfcScriptNeither);
        questionnaireShown =
            questionnaireShown.mid(0, int(std::size(story::StatementsNeither)) - 1);
        checkQuestionnaire(story::StatementsNeither);
    }
    void specialStory()
    {
        // 29 yes, the opening question's included.
        std::deque<int> answers = allYes(0);
        std::fill(answers.begin() + story::SpecialCourseYesCount, answers.end(), 1);
        playEveryRoute(true, 0, answers, story::SpecialScript);
    }

    // The first-run message sends an English player to the English manual,
    // which the build carries beside the Japanese one under that name.
    void firstRunNamesTheEnglishManual()
    {
        testsupport::startWithoutRecords();
        Form1->loadRecords();
        QCOMPARE(fakes().messages.shown.size(), 1);
        const QString text = fakes().messages.shown.front().text;
        static const QRegularExpression manualName(QStringLiteral("\\b[A-Z_]+\\.DOC\\b"));
        const QString manual = manualName.match(text).captured();
        QCOMPARE(manual, QStringLiteral("TORVA_EN.DOC"));
        QFile file(QStringLiteral(TORVA_DOCS_DIR "/") + manual);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        const QByteArray heading = file.readLine() + file.readLine();
        QVERIFY(heading.contains(manual.toLatin1()));
        QVERIFY(!hasJapanese(QString::fromUtf8(heading + file.readAll())));
    }

    // A first viewing that refuses the opening question gets the plea.
    void pleaInEnglish()
    {
        std::deque<int> answers = allYes(0);
        answers.push_front(1);
        play(true, 0, answers, {});
        QVERIFY(questionnaireShown.size() >= 2);
        const QString plea = QCoreApplication::translate("Story", story::QuestionnairePlea);
        QCOMPARE(questionnaireShown[1][1], plea);
        QVERIFY(!hasJapanese(plea));
        const QFontMetrics metrics(Form2->Mes2->font());
        QVERIFY(MessageLeft + metrics.horizontalAdvance(withoutTrailingBlanks(plea)) <=
                Form2->Panel1->Width() - MessageLeft);
    }
};

TORVA_TEST_MAIN(TestEnglish)
#include "test_english.moc"
