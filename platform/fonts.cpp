#include "platform/fonts.h"

#include "platform/language.h"

#include <QFontDatabase>
#include <QStringList>

#include <cstdio>
#include <span>

#include <fontconfig/fontconfig.h>

namespace platform {

namespace {
struct FontMapping {
    const char *designName;
    const char *family;
};
const FontMapping FontMappings[] = {
    {"ＭＳ Ｐゴシック", "IPAPGothic"},
    {"System", "IPAGothic"},
    {"Arial", "Liberation Sans"},
    {"Fixedsys", "IPAGothic"},
};
// The English texts take the fonts of an English system of the same years:
// sans serif in the windows, a monospaced font in the story's panel.
const FontMapping EnglishFontMappings[] = {
    {"ＭＳ Ｐゴシック", "Liberation Sans"},
    {"System", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Fixedsys", "Liberation Mono"},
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
        if (designName == QString::fromUtf8(mapping.designName))
            return QString::fromUtf8(mapping.family);
    }
    return designName;
}

QString fixedPitchGothic()
{
    return QStringLiteral("IPAGothic");
}

QString proportionalGothic()
{
    return fontFamily(QStringLiteral("ＭＳ Ｐゴシック"));
}

void installFonts()
{
    const QStringList families = QFontDatabase::families();
    for (const FontMapping &mapping : currentMappings()) {
        const QString family = QString::fromUtf8(mapping.family);
        if (!families.contains(family, Qt::CaseInsensitive))
            std::fprintf(stderr, "TORVA: font \"%s\" is missing; texts will look different.\n",
                         mapping.family);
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
