// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QStringList>

#include <system_error>

#if TINTAVEL_HAVE_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace tintavel {
namespace {

// The designed faces where the system has them. Linux has none of them; Liberation Sans
// (metric-compatible with Arial) stands in for all three, and is named alone, since each
// family Qt fails to find costs a fontconfig fallback search at start-up.
QStringList familiesFor(Face face)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    Q_UNUSED(face);
    return {QStringLiteral("Liberation Sans")};
#else
    switch (face) {
    case Face::ArialBlack: return {QStringLiteral("Arial Black"), QStringLiteral("Arial")};
    case Face::Arial: return {QStringLiteral("Arial")};
    case Face::Window:
    case Face::SansSerif: break;
    }
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")};
#endif
}

// Liberation Sans stops at Bold; asking it for Black gets the same face through a font
// engine of its own.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr QFont::Weight HeaviestWeight = QFont::Bold;
#else
constexpr QFont::Weight HeaviestWeight = QFont::Black;
#endif

} // namespace

QFont fontFor(const FontRole& role)
{
    const FontRole& base = role.face == Face::Window ? WindowFont : role;
    QFont font;
    font.setFamilies(familiesFor(base.face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(role.pixels > 0 ? role.pixels : WindowFont.pixels);
    font.setWeight(role.face == Face::ArialBlack ? HeaviestWeight
                   : role.bold                   ? QFont::Bold
                                                 : QFont::Normal);
    return font;
}

QFont windowFont()
{
    return fontFor(WindowFont);
}

FontConfigurationReader::FontConfigurationReader()
{
#if TINTAVEL_HAVE_FONTCONFIG
    try {
        reader_ = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread to be had (a process or memory limit): the first font reads them.
    }
#endif
}

FontConfigurationReader::~FontConfigurationReader()
{
    if (reader_.joinable())
        reader_.join();
}

} // namespace tintavel
