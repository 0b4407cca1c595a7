// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The record table: loaded at the first showing, saved whole whenever a
// ranking or a reset has changed it and again at close, and the ranking at
// the end of a round.
#include "game/torva1.h"

#include "common/commondefs.h"
#include "dialogs/torva3.h"
#include "dialogs/torva5.h"
#include "game/rankingrules.h"
#include "platform/application.h"
#include "platform/logging.h"
#include "platform/registry.h"
#include "platform/services.h"
#include "story/torva2.h"

#include <QCoreApplication>

namespace {

// The records under one key of the current user, a value per field of each
// rank (index 0 is rank 1):
//   Mts0..2         DWORD  the length in pixels (RecordLength)
//   Name0..2        string the name, as typed in the name box (RecordName)
//   Td0..2          string the date and time of the round (RecordDate)
//   ESU, II, EKKUSU DWORD  the sex as common::recordSexOf(PlayerSex), 0 for an
//                          empty slot (RecordSex)
//   uwf             DWORD  the time limit (TimeLimit), written only when the
//                          command line set one other than the ranked one;
//                          never read
//   (default)       string a fixed text saying the data is not for reading
const QString RecordKey = QStringLiteral("\\Software\\Marrowind\\TORVA\\CurrentVersion");
const QString LengthValues[] = {QStringLiteral("Mts0"), QStringLiteral("Mts1"),
                                QStringLiteral("Mts2")};
const QString NameValues[] = {QStringLiteral("Name0"), QStringLiteral("Name1"),
                              QStringLiteral("Name2")};
const QString DateValues[] = {QStringLiteral("Td0"), QStringLiteral("Td1"), QStringLiteral("Td2")};
const QString SexValues[] = {QStringLiteral("ESU"), QStringLiteral("II"), QStringLiteral("EKKUSU")};
const QString TimeLimitValue = QStringLiteral("uwf");
const QString DefaultValueText = QStringLiteral("TORVAデータ．解析不可(笑)");

const QString Torva = QStringLiteral("TORVA");

void sayNotSaved(const TRegistry &registry, const QString &reason)
{
    platform::warn(
        lcRecords(),
        QStringLiteral("the records were not saved to %1 (%2).").arg(registry.fileName(), reason));
}

} // namespace

void TForm1::loadRecords()
{
    TRegistry registry;
    if (!registry.OpenKey(RecordKey, false)) {
        Application->MessageBox(
            QCoreApplication::translate(
                "TForm1", "TORVA.DOC は読みましたか?\n\nTORVA は、それを読んでから実行することを"
                          "お勧めします。\n"),
            Torva, platform::MB_ICONEXCLAMATION);
        for (int i = 0; i < game::RecordCount; ++i) {
            RecordSex[i] = common::NoRecordSex;
            RecordLength[i] = 0;
            RecordName[i].clear();
            RecordDate[i].clear();
        }
    } else {
        try {
            for (int i = 0; i < game::RecordCount; ++i)
                RecordLength[i] = registry.ReadInteger(LengthValues[i]);
            for (int i = 0; i < game::RecordCount; ++i)
                RecordName[i] = registry.ReadString(NameValues[i]);
            for (int i = 0; i < game::RecordCount; ++i)
                RecordDate[i] = registry.ReadString(DateValues[i]);
            for (int i = 0; i < game::RecordCount; ++i)
                RecordSex[i] = registry.ReadInteger(SexValues[i]);
        } catch (const std::exception &) {
            Application->MessageBox(
                QCoreApplication::translate(
                    "TForm1",
                    "レジストリの読み込みに失敗しました。\n一度、このまま終了してください。"),
                QCoreApplication::translate("TForm1", "TORVA 実行時エラー"),
                platform::MB_ICONERROR);
        }
        registry.CloseKey();
        if (!game::lengthsInOrder(RecordLength[0], RecordLength[1], RecordLength[2])) {
            for (int &length : RecordLength)
                length = 0;
        }
    }
    if (RecordLength[0] != 0) {
        Panel3->Show();
        if (game::unlocksSfcMode(RecordLength[0]))
            CheckBox1->Show();
    }
}

// A save that fails leaves the file as it was; the player hears of it on
// standard error, and the game goes on (or its window closes) all the same.
void TForm1::saveRecords()
{
    TRegistry registry;
    if (!registry.OpenKey(RecordKey, true)) {
        sayNotSaved(registry, QStringLiteral("the registry file cannot be read"));
        return;
    }
    try {
        for (int i = 0; i < game::RecordCount; ++i)
            registry.WriteInteger(LengthValues[i], RecordLength[i]);
        for (int i = 0; i < game::RecordCount; ++i)
            registry.WriteString(NameValues[i], RecordName[i]);
        for (int i = 0; i < game::RecordCount; ++i)
            registry.WriteString(DateValues[i], RecordDate[i]);
        for (int i = 0; i < game::RecordCount; ++i)
            registry.WriteInteger(SexValues[i], RecordSex[i]);
        if (TimeLimit != common::RankedTimeLimit)
            registry.WriteInteger(TimeLimitValue, TimeLimit);
        registry.WriteString(QString(), DefaultValueText);
    } catch (const std::exception &error) {
        sayNotSaved(registry, QString::fromUtf8(error.what()));
        return;
    }
    registry.CloseKey();
    if (registry.lastSaveFailed())
        sayNotSaved(registry, QStringLiteral("the registry file cannot be written"));
}

void TForm1::rankingUpdate()
{
    const int length = PulledPixels;
    if (length == 0) {
        Application->MessageBox(QCoreApplication::translate("TForm1", "やる気あんのかぁ"),
                                QCoreApplication::translate("TForm1", "なめてんのかぁ!!"),
                                platform::MB_ICONEXCLAMATION);
        return;
    }
    if (TimeLimit != common::RankedTimeLimit) {
        Application->MessageBox(QCoreApplication::translate("TForm1", "この記録は抹消されます。"),
                                QStringLiteral("uwf"), platform::MB_OK);
        return;
    }
    if (length < common::PixelsPerCentimetre) {
        Application->MessageBox(
            QCoreApplication::translate("TForm1", "この記録は、詳しくは %1mm です。")
                .arg(common::millimetreText(length)),
            QCoreApplication::translate("TForm1", "詳しい記録"), platform::MB_ICONINFORMATION);
    }

    game::RecordTable table;
    for (int i = 0; i < game::RecordCount; ++i)
        table[i] = {RecordLength[i], RecordName[i], RecordDate[i], RecordSex[i]};
    const game::RecordEntry entry{length, Form3->Edit1->Text(),
                                  game::recordDateText(platform::services().clock->localNow()),
                                  common::recordSexOf(Form5->PlayerSex)};
    const int rank = game::insertRecord(table, entry);
    for (int i = 0; i < game::RecordCount; ++i) {
        RecordLength[i] = table[i].length;
        RecordName[i] = table[i].name;
        RecordDate[i] = table[i].date;
        RecordSex[i] = table[i].sex;
    }
    // Saved before the player is told, so a game that dies meanwhile (its
    // display gone, or killed) keeps the record.
    if (rank != 0)
        saveRecords();

    // The first place is told only when it beat one that existed.
    if (rank == 1 && RecordLength[1] != 0)
        Application->MessageBox(QCoreApplication::translate("TForm1", "1位にランキング！"), Torva,
                                platform::MB_ICONINFORMATION);
    if (rank == 1 && game::unlocksSfcMode(RecordLength[0])) {
        if (!CheckBox1->Visible()) {
            Application->MessageBox(
                QCoreApplication::translate("TForm1", "SFCモードが出現しました。"), Torva,
                platform::MB_ICONINFORMATION);
            Form2->Label3->Hide();
        }
        CheckBox1->Show();
    }
    if (rank == 2 || rank == 3)
        Application->MessageBox(
            QCoreApplication::translate("TForm1", "%1位にランキング！").arg(rank), Torva,
            platform::MB_ICONINFORMATION);
}
