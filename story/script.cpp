// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Rules of the story script: which script and which statement list a story
// reads, and where a scene leads. The data lives in script_data.cpp and
// script_statements.cpp.
#include "story/script.h"

#include "common/commondefs.h"

#include <QLatin1StringView>

namespace story {

// SfcMode is checked first, so with it off yesCount never matters. With it on, a boy (SexMale)
// with yesCount 29 gets SpecialScript, and one with 28 or 30 gets SfcScriptBoy.
Script selectScript(bool sfcMode, int playerSex, int yesCount)
{
    if (!sfcMode) {
        if (playerSex == common::SexNeither)
            return ShortScriptNeither;
        return ShortScript;
    }
    if (playerSex == common::SexNeither)
        return SfcScriptNeither;
    if (playerSex == common::SexMale)
        return yesCount == SpecialCourseYesCount ? Script(SpecialScript) : Script(SfcScriptBoy);
    // Any PlayerSex other than SexNeither and SexMale, for example 1 or 7, lands here.
    return SfcScriptGirl;
}

// SexMale is tested first here, but the result is the same: any value other than SexMale and
// SexNeither gives the girl list.
std::span<const char *const> selectStatements(int playerSex)
{
    if (playerSex == common::SexMale)
        return StatementsBoy;
    if (playerSex == common::SexNeither)
        return StatementsNeither;
    return StatementsGirl;
}

char sceneKind(const Scene &scene)
{
    // A null Control reads as '\0', just like an empty one, so both count as the end marker.
    return scene.Control ? scene.Control[0] : '\0';
}

bool isEndMarker(const Scene &scene)
{
    return sceneKind(scene) == '\0';
}

bool hasVoice(const Scene &scene)
{
    const char kind = sceneKind(scene);
    return kind == '1' || kind == '3' || kind == '5';
}

bool isQuestion(const Scene &scene)
{
    const char kind = sceneKind(scene);
    return kind == '2' || kind == '3';
}

bool isInstant(const Scene &scene)
{
    return sceneKind(scene) == '6';
}

int controlTarget(const Scene &scene, int position)
{
    // Nothing is checked here; the two characters at position must be digits. For "3,12,07",
    // position 2 gives 10 * 1 + 2 = 12 and position 5 gives 0 + 7 = 7.
    const char *c = scene.Control;
    return 10 * (c[position] - '0') + (c[position + 1] - '0');
}

int nextScene(const Scene &scene, int index, int answer)
{
    switch (sceneKind(scene)) {
    case '2':
    case '3':
        // For "2,05,09", answer 0 gives 5 and answer 1 gives 9.
        return controlTarget(scene, answer == 0 ? FirstTargetPosition : SecondTargetPosition);
    case '4':
    case '5':
        return controlTarget(scene, FirstTargetPosition);
    default:
        return index + 1;
    }
}

QString replaceName(QString line, const QString &name)
{
    Q_ASSERT(!name.contains(QLatin1StringView("%s")));
    // Each hit is removed and the name is inserted at the same index. For example, "%s, %s!" with
    // "Ann" gives "Ann, Ann!". Q_ASSERT checks only in debug builds.
    for (qsizetype at = line.indexOf(QLatin1StringView("%s")); at >= 0;
         at = line.indexOf(QLatin1StringView("%s"))) {
        line.remove(at, 2);
        line.insert(at, name);
    }
    return line;
}

} // namespace story
