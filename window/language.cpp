// SPDX-License-Identifier: GPL-3.0-or-later
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <optional>
#include <string>

namespace tintavel {
namespace {

const QString CatalogueName = QStringLiteral("tintavel");
const QString Separator = QStringLiteral("_");

// The catalogue the window speaks, while it is there.
QPointer<QTranslator> catalogueInUse;

// Its language as BCP 47 writes it, for the core's lists, worked out once per catalogue: the
// window shows a few hundred texts at start.
std::optional<std::string> tagInUse;

const std::string& languageTag()
{
    if (!tagInUse)
        tagInUse = windowLocale().bcp47Name().toStdString();
    return *tagInUse;
}

// Where catalogues are: share/tintavel/translations beside the program's folder (installed,
// and in the build tree), next to it (Windows), in the bundle (macOS).
QStringList catalogueFolders()
{
    const QString here = QCoreApplication::applicationDirPath();
    return {here + QStringLiteral("/../share/tintavel/translations"),
            here + QStringLiteral("/translations"),
            here + QStringLiteral("/../Resources/translations")};
}

std::string inUserLanguage(const Marked& marked)
{
    return translated(marked).toStdString();
}

// Qt's own texts (the text fields' menus) in the language of `locale`, where the system
// has them.
void installQtCatalogue(const QLocale& locale)
{
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(locale, QStringLiteral("qtbase"), Separator,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    else
        delete qt;
}

} // namespace

QString translated(Marked text)
{
    if (text.french.empty())
        return {};
    // translate() takes terminated strings, which views do not promise.
    const std::string disambiguation(text.disambiguation);
    return QCoreApplication::translate(TranslationContext.data(), std::string(text.french).c_str(),
                                       disambiguation.empty() ? nullptr : disambiguation.c_str());
}

namespace {

// The decimal sign results are written with: the designed point in French, the region's in
// the other languages. Worked out once per catalogue and region, as the tag is.
// (No QLocale is built before main: that would read the environment's locale for good.)
std::optional<std::string> signInUse;
std::optional<QLocale> signRegion;

const std::string& decimalSign()
{
    const QLocale region;
    if (!signInUse || !tagInUse || region != signRegion) {
        signRegion = region;
        signInUse = windowLocale().language() == QLocale::French
                        ? std::string(".")
                        : numberLocale().decimalPoint().toStdString();
    }
    return *signInUse;
}

} // namespace

QString shown(const Text& text)
{
    const Text::Language language{inUserLanguage, languageTag(), decimalSign()};
    return QString::fromStdString(text.render(language));
}

QLocale numberLocale()
{
    const QLocale region;
    if (region.language() == QLocale::C)
        return windowLocale();
    return region;
}

NumberStyle numberStyle(const QLocale& locale)
{
    NumberStyle style;
    style.decimal = locale.decimalPoint() == QLatin1String(",") ? ',' : '.';
    const QString group = locale.groupSeparator();
    style.group = group == QLatin1String(".") || group == QLatin1String(",") ? group.front().toLatin1()
                                                                            : '\0';
    // Twos above the thousands where the region groups a million as 10,00,000.
    const QString million = locale.toString(1000000);
    style.indian = !group.isEmpty() && million.indexOf(group) == 2;
    return style;
}

QTranslator* installCatalogue(const QLocale& locale)
{
    auto* catalogue = new QTranslator(QCoreApplication::instance());
    for (const QString& folder : catalogueFolders())
        if (catalogue->load(locale, CatalogueName, Separator, folder)) {
            QCoreApplication::installTranslator(catalogue);
            catalogueInUse = catalogue;
            tagInUse.reset();
            signInUse.reset();
            QObject::connect(catalogue, &QObject::destroyed, [] {
                tagInUse.reset();
                signInUse.reset();
            });
            return catalogue;
        }
    delete catalogue;
    return nullptr;
}

QTranslator* installCatalogue(const QString& language)
{
    return installCatalogue(QLocale(language));
}

QLocale windowLocale()
{
    if (catalogueInUse && !catalogueInUse->language().isEmpty())
        return QLocale(catalogueInUse->language());
    return QLocale(QLocale::French, QLocale::France);
}

QString installTranslations()
{
    const QLocale system = QLocale::system();
    // C and POSIX name no language: the program's own, French, is the one it speaks.
    // Otherwise the desktop's languages in its order, the first with a catalogue: French
    // has an empty one, so that a French desktop stops there.
    QTranslator* catalogue = system.language() == QLocale::C ? nullptr : installCatalogue(system);
    const QLocale language = windowLocale();
    installQtCatalogue(language);
    if (!catalogue || language.language() == QLocale::French)
        return {};
    return catalogue->language();
}

} // namespace tintavel
