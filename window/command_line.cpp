// SPDX-License-Identifier: GPL-3.0-or-later
#include "command_line.h"

#include "label_options.h"
#include "language.h"
#include "photo_command.h"
#include "photo_source.h"
#include "text.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

namespace tintavel {
namespace {

//: The first line of the program's help (tintavel --help).
constexpr Marked HelpIntro =
    TINTAVEL_TR("Tintavel à 1% : lire les anneaux de couleur des résistances, sur une photo "
                "aussi, et en imprimer des étiquettes pour les tiroirs et les sachets.");
//: The help's line for the window: %1 the program's name. OPTION DE QT stands for Qt's own
//: options.
constexpr Marked WindowUsage = TINTAVEL_TR("Usage : %1 [OPTION DE QT…]");
//: Over the list of the program's options in its help.
constexpr Marked OptionsTitle = TINTAVEL_TR("Options :");
//: The help's last line: what Qt's own options do; the names stay as they are.
constexpr Marked QtOptionsNote =
    TINTAVEL_TR("Sans commande, la fenêtre s'ouvre ; les options de Qt (-platform, -style, "
                "-geometry, -display, -reverse…) lui sont passées.");
//: The help's words for --help.
constexpr Marked HelpHelp = TINTAVEL_TR("Affiche cette aide.");
//: The help's words for --version.
constexpr Marked VersionHelp = TINTAVEL_TR("Affiche la version du programme.");
//: The second line of tintavel --version: %1 the licence's name ("GPL-3.0-or-later").
constexpr Marked Licence = TINTAVEL_TR("Licence %1 : logiciel libre, sans aucune garantie.");
//: The one line for a wrong command line: %1 what is wrong ("Option inconnue : « --colour
//: »."), %2 the command that lists the options ("tintavel --help").
constexpr Marked Wrong = TINTAVEL_TR("%1 Les options : %2.");
//: What is wrong with a command line: %1 an option neither the program nor Qt knows, as given.
constexpr Marked Unknown = TINTAVEL_TR("Option inconnue : « %1 ».");
//: What is wrong with a command line: %1 its last option, which needs a value after it.
constexpr Marked NoValue = TINTAVEL_TR("Valeur manquante après « %1 ».");
//: What is wrong with a command line: %1 an option that takes no value, given one with "="
//: ("--json=1").
constexpr Marked UnwantedValue = TINTAVEL_TR("« %1 » ne prend pas de valeur.");
//: What is wrong with a command line: %1 an argument that is no option nor an option's value.
constexpr Marked LeftOver = TINTAVEL_TR("Argument inattendu : « %1 ».");

constexpr int HelpWidth = 79;
constexpr int Indent = 2;
constexpr int LeastDescriptionWidth = 30;

const std::array<CommandOption, 2> GeneralOptions{{
    {"help", {}, HelpHelp},
    {"version", {}, VersionHelp},
}};
// Short names of the general options, as Unix programs have them.
constexpr std::array<const char*, 2> ShortNames{"h", "v"};

// Qt 6's, as QGuiApplication, QApplication and the xcb platform take them.
constexpr std::array<QtOption, 24> QtOptions{{
    {"platform", true},        {"platformpluginpath", true},
    {"platformtheme", true},   {"plugin", true},
    {"qwindowgeometry", true}, {"geometry", true},
    {"qwindowtitle", true},    {"title", true},
    {"qwindowicon", true},     {"icon", true},
    {"session", true},         {"style", true},
    {"stylesheet", true},      {"qmljsdebugger", true},
    {"display", true},         {"name", true},
    {"visual", true},          {"reverse", false},
    {"testability", false},    {"widgetcount", false},
    {"qdevel", false},         {"qdebug", false},
    {"nograb", false},         {"dograb", false},
}};

QString nameOf(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

// The program's options, its commands' among them.
std::vector<CommandOption> ownOptions()
{
    std::vector<CommandOption> all(GeneralOptions.begin(), GeneralOptions.end());
    for (const std::span<const CommandOption> command :
         {photoCommandOptions(), labelOptionsTable()})
        all.insert(all.end(), command.begin(), command.end());
    return all;
}

bool containsOption(std::span<const CommandOption> options, const QString& name)
{
    return std::any_of(options.begin(), options.end(), [&name](const CommandOption& option) {
        return nameOf(option.name) == name;
    });
}

std::unique_ptr<QCommandLineParser> parserOf()
{
    auto parser = std::make_unique<QCommandLineParser>();
    // -platform, -style: Qt's options take one dash, and so may the program's.
    parser->setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    for (std::size_t i = 0; i < GeneralOptions.size(); ++i)
        parser->addOption(QCommandLineOption(
            QStringList{QLatin1String(ShortNames.at(i)), nameOf(GeneralOptions.at(i).name)}));
    for (const CommandOption& option : ownOptions()) {
        if (containsOption(GeneralOptions, nameOf(option.name)))
            continue;
        QCommandLineOption known(nameOf(option.name));
        if (!option.value.french.empty())
            known.setValueName(QStringLiteral("value"));
        parser->addOption(known);
    }
    for (const QtOption& option : QtOptions) {
        QCommandLineOption qt(QLatin1String(option.name));
        if (option.takesValue)
            qt.setValueName(QStringLiteral("value"));
        parser->addOption(qt);
    }
    return parser;
}

// The option an argument names, without its dashes and value ("--ends=1" names "ends"), or
// none.
QString optionNamed(const QString& argument)
{
    if (!argument.startsWith(u'-') || argument == QLatin1String("-") ||
        argument == QLatin1String("--"))
        return {};
    return argument.mid(argument.startsWith(QLatin1String("--")) ? 2 : 1).section(u'=', 0, 0);
}

// The first name of the option given by `name` ("h" is "help").
QString firstName(const QString& name)
{
    for (std::size_t i = 0; i < ShortNames.size(); ++i)
        if (name == QLatin1String(ShortNames.at(i)))
            return nameOf(GeneralOptions.at(i).name);
    return name;
}

// Words wrapped to `width` columns; a line never starts with a closing quote or the signs
// French sets apart by a space (« 4k7 » : ;), nor ends with an opening quote, and an option
// in brackets stays on one line ("[--scale FACTEUR]").
QStringList wrapped(const QString& text, int width)
{
    QStringList words;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        static const QString Closing = QStringLiteral("»:;!?");
        if (!words.isEmpty() && (words.back().endsWith(QStringLiteral("«")) ||
                                 words.back().count(u'[') > words.back().count(u']') ||
                                 (word.size() == 1 && Closing.contains(word))))
            words.back() += QLatin1Char(' ') + word;
        else
            words << word;
    }
    QStringList lines;
    QString line;
    for (const QString& word : std::as_const(words)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > width) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

void print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

} // namespace

std::span<const QtOption> qtOptions()
{
    return QtOptions;
}

CommandLine::CommandLine(int argc, char* argv[]) : parser_(parserOf())
{
    // One character a byte: every argument comes back as its bytes.
    for (int i = 0; i < argc; ++i)
        arguments_ << QString::fromLatin1(argv[i]);
    parsed_ = parser_->parse(arguments_);
    // A command's own checks say what is wrong with its options.
    const auto asks = [this](std::span<const CommandOption> options) {
        const QStringList names = given();
        return std::any_of(names.begin(), names.end(), [options](const QString& name) {
            return containsOption(options, name);
        });
    };
    if (parsed_ && isSet("help"))
        asked_ = Asked::Help;
    else if (parsed_ && isSet("version"))
        asked_ = Asked::Version;
    else if (asks(photoCommandOptions()))
        asked_ = Asked::Photo;
    else if (asks(labelOptionsTable()))
        asked_ = Asked::Labels;
    else if (!parsed_ || !leftOver().isEmpty())
        asked_ = Asked::Wrong;
}

CommandLine::~CommandLine() = default;

QStringList CommandLine::given() const
{
    QStringList names = parser_->optionNames();
    for (QString& name : names)
        name = firstName(name);
    return names;
}

bool CommandLine::isSet(std::string_view name) const
{
    return given().contains(nameOf(name));
}

QByteArrayList CommandLine::values(std::string_view name) const
{
    QByteArrayList bytes;
    for (const QString& value : parser_->values(nameOf(name)))
        bytes << value.toLatin1();
    return bytes;
}

QByteArray CommandLine::value(std::string_view name) const
{
    const QByteArrayList all = values(name);
    return all.isEmpty() ? QByteArray() : all.front();
}

QByteArrayList CommandLine::leftOver() const
{
    QByteArrayList bytes;
    for (const QString& argument : parser_->positionalArguments())
        bytes << argument.toLatin1();
    return bytes;
}

bool CommandLine::takesValue(const QString& name) const
{
    for (const CommandOption& option : ownOptions())
        if (nameOf(option.name) == name)
            return !option.value.french.empty();
    for (const QtOption& option : QtOptions)
        if (name == QLatin1String(option.name))
            return option.takesValue;
    return false;
}

QString CommandLine::wrongText() const
{
    const auto quoted = [](const QString& argument) {
        return Text::verbatim(escapedName(argument.toLatin1()).toStdString());
    };
    Text what;
    if (const QStringList unknown = parser_->unknownOptionNames(); !unknown.isEmpty()) {
        // As given, its dashes and all.
        const auto given = std::find_if(arguments_.begin() + 1, arguments_.end(),
                                        [&unknown](const QString& argument) {
                                            return optionNamed(argument) == unknown.front();
                                        });
        what = Text(Unknown, {quoted(given == arguments_.end() ? unknown.front()
                                                               : given->section(u'=', 0, 0))});
    } else if (!parsed_) {
        // A flag given a value, or else the last option without its own.
        what = Text(NoValue, {quoted(arguments_.back())});
        for (const QString& argument : arguments_.mid(1))
            if (const QString name = optionNamed(argument);
                !name.isEmpty() && argument.contains(u'=') && !takesValue(name)) {
                what = Text(UnwantedValue, {quoted(argument.section(u'=', 0, 0))});
                break;
            }
    } else if (!leftOver().isEmpty()) {
        what = Text(LeftOver, {quoted(QString::fromLatin1(leftOver().front()))});
    }
    return shown(Text(Wrong, {what, Text::verbatim("tintavel --help")}));
}

bool onlyOptionsOf(const CommandLine& line, std::span<const CommandOption> options)
{
    if (!line.parsed() || !line.leftOver().isEmpty())
        return false;
    const QStringList given = line.given();
    for (const QString& name : given) {
        const auto option =
            std::find_if(options.begin(), options.end(),
                         [&name](const CommandOption& o) { return nameOf(o.name) == name; });
        if (option == options.end() || (!option->repeatable && given.count(name) > 1))
            return false;
    }
    return true;
}

QString helpText()
{
    QStringList lines = wrapped(translated(HelpIntro), HelpWidth);
    lines << QString();
    // Each usage, its lines after the first indented.
    for (const QString& usage : {shown(Text(WindowUsage, {Text::verbatim("tintavel")})),
                                 photoCommandUsage(), labelsUsage()}) {
        const QStringList parts = wrapped(usage, HelpWidth - 2 * Indent);
        for (qsizetype i = 0; i < parts.size(); ++i)
            lines << QString(i == 0 ? 0 : 2 * Indent, QLatin1Char(' ')) + parts[i];
    }
    lines << QString() << translated(OptionsTitle);
    // Each option, its value after it, and what it does beside them, wrapped.
    std::vector<std::pair<QString, QString>> rows;
    for (std::size_t i = 0; i < GeneralOptions.size(); ++i)
        rows.emplace_back(
            QStringLiteral("-%1, --%2")
                .arg(QLatin1String(ShortNames.at(i)), nameOf(GeneralOptions.at(i).name)),
            translated(GeneralOptions.at(i).help));
    for (const CommandOption& option : ownOptions()) {
        if (containsOption(GeneralOptions, nameOf(option.name)))
            continue;
        QString name = QStringLiteral("--") + nameOf(option.name);
        if (!option.value.french.empty())
            name += QLatin1Char(' ') + translated(option.value);
        rows.emplace_back(name, translated(option.help));
    }
    qsizetype widest = 0;
    for (const auto& row : rows)
        widest = std::max(widest, row.first.size());
    const int column = int(std::min<qsizetype>(widest, HelpWidth / 3)) + 2 * Indent;
    const int width = std::max(LeastDescriptionWidth, HelpWidth - column);
    for (const auto& [name, what] : rows) {
        const QStringList words = wrapped(what, width);
        QString line = QString(Indent, QLatin1Char(' ')) + name;
        // A name too long for its column stands on a line of its own.
        if (line.size() + Indent > column) {
            lines << line;
            line.clear();
        }
        for (const QString& part : words) {
            lines << line.leftJustified(column) + part;
            line.clear();
        }
    }
    lines << QString();
    lines << wrapped(translated(QtOptionsNote), HelpWidth);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int answerCommandLine(int argc, char* argv[], const CommandLine& line)
{
    // An application of no GUI: its catalogues need one, a display none.
    QCoreApplication app(argc, argv);
    installTranslations();
    switch (line.asked()) {
    case Asked::Help: print(stdout, helpText()); return 0;
    case Asked::Version:
        print(stdout, QStringLiteral("tintavel %1\n%2\n")
                          .arg(QStringLiteral(TINTAVEL_VERSION),
                               shown(Text(Licence, {Text::verbatim("GPL-3.0-or-later")}))));
        return 0;
    case Asked::Wrong:
    case Asked::Window:
    case Asked::Photo:
    case Asked::Labels: break;
    }
    print(stderr, QStringLiteral("tintavel: ") + line.wrongText() + QLatin1Char('\n'));
    return 2;
}

} // namespace tintavel
