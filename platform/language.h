// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The language of the game's texts. Japanese is the game's own language,
// written in the sources; English comes from the translation compiled into
// the resources. The choice follows the UI languages of the locale.
#pragma once

#include <QStringList>

namespace platform {

enum class Language { Japanese, English };

// The first entry of `uiLanguages` (QLocale::uiLanguages(), most wanted
// first: LANGUAGE, then LC_ALL, LC_MESSAGES, LANG) that the game has texts
// for decides: Japanese, or the C/POSIX locale, gives Japanese; English
// gives English. Entries of other languages are passed over, like a
// catalogue the game does not have; a list with none of these gives English.
// An empty list (no locale at all) gives Japanese.
Language languageForUiLanguages(const QStringList &uiLanguages);

// The language the texts are shown in; Japanese until installLanguage().
Language currentLanguage();

// Shows the texts in `language` from now on, in place of the language
// installed before: English installs the game's translation; Japanese
// installs Qt's own Japanese texts (the standard buttons of message boxes,
// the edit field's menu). Needs the application object. Returns false when
// the translation could not be loaded.
bool installLanguage(Language language);

} // namespace platform
