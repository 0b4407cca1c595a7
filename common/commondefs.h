// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Facts that several parts of the game share, defined once: the units of
// length and how a length is told, the two time limits, and the blinking
// pointer of the story window and the choice dialogs, the codes the two
// choice boxes leave for the others. No window here.
#pragma once

#include <QString>

namespace common {

// Lengths are counted in pixels of paper: 400 make a metre, 4 a centimetre,
// so one pixel is 2.5 mm.
inline constexpr int PixelsPerMetre = 400;
inline constexpr int PixelsPerCentimetre = 4;

// "Mm Ccm": the whole metres and the whole centimetres within the metre;
// "1m 94cm" for 777 (a rest below 1 cm is dropped).
QString metresAndCentimetresText(int pixels);

// A length below one centimetre in millimetres: "0.0", "2.5", "5.0", "7.5"
// for 0 to 3 px; empty for anything else.
QString millimetreText(int pixels);

// Seconds a round lasts unless the command line sets another limit.
inline constexpr int DefaultTimeLimit = 10;
// Only a round played with this time limit can enter the records.
inline constexpr int RankedTimeLimit = 10;

// The pointer pictures of the story window and the choice dialogs are
// 16 x 16 pixels and blink every 300 ms.
inline constexpr int PointerSize = 16;
inline constexpr int PointerBlinkInterval = 300;

// The codes the two choice boxes leave in their fields, and a record keeps.
// A box holds the caption chosen, counted from the top (0 for the upper one,
// 1 for the lower), or -1 for the sex box's invisible strip.
inline constexpr int FirstChoice = 0;
inline constexpr int SecondChoice = 1;
inline constexpr int HiddenChoice = -1;
// TForm5::PlayerSex.
inline constexpr int SexMale = FirstChoice;    // おとこ
inline constexpr int SexFemale = SecondChoice; // おんな
inline constexpr int SexNeither = HiddenChoice;
// TForm6::Answer.
inline constexpr int AnswerYes = FirstChoice; // はい
inline constexpr int AnswerNo = SecondChoice; // いいえ
// A record keeps the sex as PlayerSex + 2, so that 0 marks an empty slot and
// the sexes shown are 1 (neither), 2 (male) and 3 (female).
inline constexpr int NoRecordSex = 0;
inline constexpr int RecordSexOffset = 2;
constexpr int recordSexOf(int playerSex)
{
    return playerSex + RecordSexOffset;
}

} // namespace common
