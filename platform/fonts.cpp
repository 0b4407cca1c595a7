// SPDX-FileCopyrightText: 2026 The TORVA developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/fonts.h"

#include "platform/language.h"
#include "platform/logging.h"

#include <QFontDatabase>
#include <QStringList>

#include <span>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {
struct FontMapping {
    const QString &designName;
    const char *family;
};
const FontMapping FontMappings[] = {
    {designfont::MsPGothic, "IPAPGothic"},
    // A fixed-pitch Gothic whose zero is plain, as the design's is.
    {designfont::MsGothic, "BIZ UDGothic"},
    {designfont::System, "IPAGothic"},
    {designfont::Arial, "Liberation Sans"},
    // The system's fixed-pitch font has the face of System.
    {designfont::Fixedsys, "IPAGothic"},
};
// The English texts take the fonts of an English system of the same years:
// sans serif in the windows, a monospaced font in the story's panel.
const FontMapping EnglishFontMappings[] = {
    {designfont::MsPGothic, "Liberation Sans"},
    // The fixed-pitch Gothic stays, for its narrow figures.
    {designfont::MsGothic, "BIZ UDGothic"},
    {designfont::System, "Liberation Sans"},
    {designfont::Arial, "Liberation Sans"},
    {designfont::Fixedsys, "Liberation Mono"},
};

std::span<const FontMapping> currentMappings()
{
    if (currentLanguage() == Language::English)
        return EnglishFontMappings;
    return FontMappings;
}
} // namespace

QString fontFamily(const QString &designName)
{
    for (const FontMapping &mapping : currentMappings()) {
        if (designName == mapping.designName)
            return QString::fromUtf8(mapping.family);
    }
    return designName;
}

void installFonts()
{
    const QStringList families = QFontDatabase::families();
    QStringList missing;
    for (const FontMapping &mapping : currentMappings()) {
        const QString family = QString::fromUtf8(mapping.family);
        if (families.contains(family, Qt::CaseInsensitive) || missing.contains(family))
            continue;
        missing.append(family);
        platform::warn(
            lcFonts(),
            QStringLiteral("font \"%1\" is missing; texts will look different.").arg(family));
    }
}

// Fontconfig initialises its default configuration once per process and
// safely across threads; whoever asks later gets the one already read.
FontConfigurationReader::FontConfigurationReader() : thread_([] { FcInit(); }) {}

FontConfigurationReader::~FontConfigurationReader()
{
    wait();
}

void FontConfigurationReader::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace platform
