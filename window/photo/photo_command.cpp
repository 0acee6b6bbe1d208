// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_command.h"

#include "command_line.h"
#include "language.h"
#include "photo_reading.h"
#include "photo_text.h"
#include "tables.h"
#include "translatable.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tintavel {
namespace {

//: The command's usage, printed where its arguments are wrong: %1 the program's name. PHOTO
//: stands for the photo's file, X1,Y1,X2,Y2 for the body's ends, X,Y for a place on it, I for a
//: band's number and COULEUR for its colour.
constexpr Marked Usage =
    TINTAVEL_TR("Usage : %1 --read-photo PHOTO [--ends X1,Y1,X2,Y2 | --at X,Y] "
                "[--band I=COULEUR]... [--json]");
//: The command's message where --band names a band the first reading does not have: %1 the
//: band asked for ("6"), %2 how many bands the first reading has ("4").
constexpr Marked NoSuchBand = TINTAVEL_TR("Pas d'anneau %1 : la première lecture n'en a que %2.");
//: The command's message where the ends given lie outside the photo: %1 and %2 its width and
//: height in pixels.
constexpr Marked EndsOutside = TINTAVEL_TR("Les extrémités sortent de la photo (%1 × %2 pixels).");
//: The command's message where the place given on the body (--at) lies outside the photo: %1
//: and %2 its width and height in pixels.
constexpr Marked PlaceOutside = TINTAVEL_TR("Le point sort de la photo (%1 × %2 pixels).");
//: The command's message where no resistor's body is found through the place given (--at).
constexpr Marked NoBodyThere =
    TINTAVEL_TR("Aucun corps de résistance trouvé en ce point : marquez ses deux bouts (--ends).");
//: The command's message where no resistor is found on the photo, neither ends nor a place on
//: the body being given.
constexpr Marked NoPartFound =
    TINTAVEL_TR("Aucune résistance trouvée sur la photo : marquez les deux bouts de son corps "
                "(--ends) ou un point sur lui (--at).");
//: The command's message where the ends given are too close: %1 the least distance, in
//: pixels.
constexpr Marked EndsTooClose =
    TINTAVEL_TR("Les extrémités sont trop proches : %1 pixels au moins.");

constexpr int Read = 0;
constexpr int NoReading = 1;
constexpr int BadInput = 2;

void printLine(std::FILE* stream, const QString& line)
{
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
    std::fflush(stream);
}

int refuse(const QString& why)
{
    printLine(stderr, QStringLiteral("tintavel: ") + why);
    return BadInput;
}

// Numbers apart by commas ("12.5,40"): as many as asked, each finite, or none.
std::optional<std::vector<double>> numbersOf(const QByteArray& text, qsizetype count)
{
    const QList<QByteArray> parts = text.split(',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<double> values;
    for (const QByteArray& part : parts) {
        bool ok = false;
        values.push_back(part.trimmed().toDouble(&ok));
        if (!ok || !std::isfinite(values.back()))
            return std::nullopt;
    }
    return values;
}

// A paint by the name the JSON gives it ("brown"), in any case.
std::optional<photo::BandColour> paintNamed(std::string_view name)
{
    for (std::size_t c = 0; c < photo::BandColourCount; ++c) {
        const std::string_view known = photo::englishName(photo::paintAt(c));
        if (known.size() == name.size() &&
            std::equal(known.begin(), known.end(), name.begin(), [](char a, char b) {
                return a == std::tolower(static_cast<unsigned char>(b));
            }))
            return photo::paintAt(c);
    }
    return std::nullopt;
}

// What the command line asks: the photo, where its body is (both ends, a place on it, or
// nothing: the part the photo shows is found), and bands fixed.
struct Command {
    QByteArray photo;
    std::optional<std::pair<QPointF, QPointF>> ends;
    std::optional<QPointF> at;
    bool json = false;
    std::vector<std::pair<std::size_t, photo::BandColour>> bands; // from 1, along the body
};

//: What the photo command's help calls the photo it reads.
constexpr Marked PhotoValue = TINTAVEL_TR("PHOTO");
//: What the photo command's help calls the body's two ends: two points' places in pixels.
constexpr Marked EndsValue = TINTAVEL_TR_IN("X1,Y1,X2,Y2", "command line");
//: What the command line's help calls a point: its place, in pixels or millimetres.
constexpr Marked PointValue = TINTAVEL_TR_IN("X,Y", "command line");
//: What the photo command's help calls a band fixed: I its number, COULEUR its colour.
constexpr Marked BandValue = TINTAVEL_TR_IN("I=COULEUR", "command line");
//: The photo command's help for --read-photo.
constexpr Marked ReadPhotoHelp = TINTAVEL_TR(
    "Lit la résistance d'une photo, sans fenêtre, et écrit ses lectures, la plus probable "
    "d'abord ; sans --ends ni --at, la résistance que montre la photo est cherchée.");
//: The photo command's help for --ends: X1,Y1,X2,Y2 stand for two points' places.
constexpr Marked EndsHelp =
    TINTAVEL_TR("Les deux bouts du corps de la résistance, en pixels de la photo.");
//: The photo command's help for --at: X,Y stand for a point's place.
constexpr Marked AtHelp =
    TINTAVEL_TR("Un point du corps de la résistance, en pixels de la photo : ses bouts sont "
                "trouvés.");
//: The photo command's help for --band: I stands for a band's number, COULEUR for a colour's
//: English name as the JSON writes it.
constexpr Marked BandHelp = TINTAVEL_TR(
    "Lit à nouveau, les anneaux de la première lecture gardés, le I-ième depuis le premier bout "
    "de cette couleur (black, brown, red…) ; une fois par anneau.");
//: The photo command's help for --json.
constexpr Marked JsonHelp = TINTAVEL_TR("Écrit un document JSON plutôt que des lignes.");

// The options, as data: the option, whether the command needs it, and what it sets from each
// value given (false where one is wrong).
struct Option {
    CommandOption option;
    bool needed;
    bool (*set)(Command& command, const QByteArray& value);
};
const std::array<Option, 5> Options{{
    {{"read-photo", PhotoValue, ReadPhotoHelp},
     true,
     [](Command& command, const QByteArray& value) {
         command.photo = value;
         return !command.photo.isEmpty();
     }},
    {{"ends", EndsValue, EndsHelp},
     false,
     [](Command& command, const QByteArray& value) {
         const auto numbers = numbersOf(value, 4);
         if (numbers)
             command.ends = std::pair(QPointF((*numbers)[0], (*numbers)[1]),
                                      QPointF((*numbers)[2], (*numbers)[3]));
         return numbers.has_value();
     }},
    {{"at", PointValue, AtHelp},
     false,
     [](Command& command, const QByteArray& value) {
         const auto numbers = numbersOf(value, 2);
         if (numbers)
             command.at = QPointF((*numbers)[0], (*numbers)[1]);
         return numbers.has_value();
     }},
    // --band I=COLOUR: the I-th band of the first reading (from 1, from the first end) fixed.
    {{"band", BandValue, BandHelp, true},
     false,
     [](Command& command, const QByteArray& value) {
         const std::string_view text(value.constData(), std::size_t(value.size()));
         const auto equals = text.find('=');
         if (equals == std::string_view::npos || equals == 0)
             return false;
         std::size_t band = 0;
         for (const char c : text.substr(0, equals)) {
             if (c < '0' || c > '9' || band > 100)
                 return false;
             band = band * 10 + static_cast<std::size_t>(c - '0');
         }
         const auto paint = paintNamed(text.substr(equals + 1));
         if (band == 0 || !paint ||
             std::any_of(command.bands.begin(), command.bands.end(),
                         [band](const auto& fixed) { return fixed.first == band; }))
             return false;
         command.bands.emplace_back(band, *paint);
         return true;
     }},
    {{"json", {}, JsonHelp},
     false,
     [](Command& command, const QByteArray&) {
         command.json = true;
         return true;
     }},
}};

const std::array<CommandOption, Options.size()>& commandOptions()
{
    static const std::array<CommandOption, Options.size()> options = [] {
        std::array<CommandOption, Options.size()> all;
        for (std::size_t i = 0; i < Options.size(); ++i)
            all[i] = Options[i].option;
        return all;
    }();
    return options;
}

// The command from its arguments, wherever each stands, or none where one is not the
// command's, is given twice (but --band, once a band), lacks its value or holds a wrong one,
// or one needed is missing; the ends and a place on the body are one or the other.
std::optional<Command> commandOf(const CommandLine& line)
{
    if (!onlyOptionsOf(line, commandOptions()))
        return std::nullopt;
    Command command;
    for (const Option& option : Options) {
        if (!line.isSet(option.option.name)) {
            if (option.needed)
                return std::nullopt;
            continue;
        }
        for (const QByteArray& value : line.values(option.option.name))
            if (!option.set(command, value))
                return std::nullopt;
        if (option.option.value.french.empty() && !option.set(command, {}))
            return std::nullopt;
    }
    if (command.ends && command.at)
        return std::nullopt;
    return command;
}

// Standard error kept from what decoders print of their own (libpng's and libtiff's errors
// bypass Qt's messages), while they run: the command's one line says what they found.
class QuietStandardError {
public:
    QuietStandardError()
    {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && nowhere >= 0)
            ::dup2(nowhere, STDERR_FILENO);
        if (nowhere >= 0)
            ::close(nowhere);
    }
    ~QuietStandardError()
    {
        std::fflush(stderr);
        if (saved_ >= 0) {
            ::dup2(saved_, STDERR_FILENO);
            ::close(saved_);
        }
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

private:
    int saved_ = -1;
};

// A resistance in ohms, as JSON writes a number: 4700, 6.8, 0.47.
double ohmsOf(const photo::Reading& reading)
{
    return static_cast<double>(reading.milliohms()) / 1000.0;
}

QJsonObject toJson(const photo::Reading& reading)
{
    QJsonObject object;
    object.insert(QStringLiteral("ohms"), ohmsOf(reading));
    object.insert(
        QStringLiteral("tolerance_percent"),
        QString::fromLatin1(Tolerances.at(reading.resistance.tolerance).percent.data(),
                            qsizetype(Tolerances.at(reading.resistance.tolerance).percent.size()))
            .toDouble());
    if (reading.resistance.coefficient)
        object.insert(QStringLiteral("coefficient_ppm"),
                      TemperatureCoefficients.at(*reading.resistance.coefficient).ppm);
    object.insert(QStringLiteral("band_count"), reading.bandCount);
    QJsonArray colours;
    for (const photo::BandColour colour : reading.colours)
        colours.append(QString::fromLatin1(photo::englishName(colour).data(),
                                           qsizetype(photo::englishName(colour).size())));
    object.insert(QStringLiteral("colours"), colours);
    object.insert(QStringLiteral("reversed"), reading.reversed);
    object.insert(QStringLiteral("confidence"), std::round(reading.confidence * 1000) / 1000);
    return object;
}

QJsonObject toJson(const photo::Doubt& doubt)
{
    QJsonObject object;
    object.insert(QStringLiteral("band"), doubt.band);
    object.insert(QStringLiteral("colour"),
                  QString::fromLatin1(photo::englishName(doubt.read).data()));
    QJsonArray otherwise;
    for (const photo::BandColour colour : doubt.otherwise)
        otherwise.append(QString::fromLatin1(photo::englishName(colour).data()));
    object.insert(QStringLiteral("or"), otherwise);
    return object;
}

const char* problemName(photo::Failure failure)
{
    switch (failure) {
    case photo::Failure::TooShort: return "too-short";
    case photo::Failure::GreyScale: return "grey-scale";
    case photo::Failure::NoBody: return "no-body";
    case photo::Failure::NoBands:
    case photo::Failure::None: break;
    }
    return "no-bands";
}

QJsonArray toJson(const std::vector<photo::ReadBand>& bands)
{
    QJsonArray array;
    // Shares of the body's length, as a reader would round them.
    const auto share = [](double value) { return std::round(value * 1000) / 1000; };
    for (const photo::ReadBand& band : bands) {
        QJsonObject object;
        object.insert(QStringLiteral("from_first_end"), share(band.place));
        object.insert(QStringLiteral("width"), share(band.width));
        object.insert(QStringLiteral("colour"),
                      QString::fromLatin1(photo::englishName(band.colour).data()));
        QJsonArray otherwise;
        for (const photo::BandColour colour : band.otherwise)
            otherwise.append(QString::fromLatin1(photo::englishName(colour).data()));
        object.insert(QStringLiteral("or"), otherwise);
        array.append(object);
    }
    return array;
}

int report(const PhotoReading& reading, bool json)
{
    const photo::Result& result = reading.result;
    if (json) {
        QJsonObject document;
        if (reading.ends) {
            // Pixels of the photo, to a tenth.
            const auto pixel = [](double value) { return std::round(value * 10) / 10; };
            document.insert(QStringLiteral("ends"), QJsonArray{pixel(reading.ends->first.x()),
                                                               pixel(reading.ends->first.y()),
                                                               pixel(reading.ends->second.x()),
                                                               pixel(reading.ends->second.y())});
        }
        document.insert(QStringLiteral("bands"), toJson(result.bands));
        document.insert(QStringLiteral("band_count"),
                        result.readings.empty() ? 0 : result.readings.front().bandCount);
        document.insert(QStringLiteral("body_length"), result.bodyLength);
        QJsonArray readings;
        for (const photo::Reading& reading : result.readings)
            readings.append(toJson(reading));
        document.insert(QStringLiteral("readings"), readings);
        QJsonArray unsure;
        for (const photo::Doubt& doubt : result.unsure)
            unsure.append(toJson(doubt));
        document.insert(QStringLiteral("unsure"), unsure);
        if (result.readings.empty())
            document.insert(QStringLiteral("problem"),
                            QString::fromLatin1(problemName(result.failure)));
        std::fprintf(stdout, "%s",
                     QJsonDocument(document).toJson(QJsonDocument::Indented).constData());
        std::fflush(stdout);
    }
    if (result.readings.empty()) {
        printLine(stderr, QStringLiteral("tintavel: ") + shown(photo::failureText(result)));
        return NoReading;
    }
    if (!json) {
        for (const photo::Reading& reading : result.readings)
            printLine(stdout, shown(photo::readingText(reading)));
        for (const photo::Doubt& doubt : result.unsure)
            printLine(stdout, shown(photo::doubtText(doubt)));
    }
    return Read;
}

// No body where one was sought: as no reading, the JSON document saying so.
int notFound(const QString& why, bool json)
{
    if (json) {
        const QJsonObject document{{QStringLiteral("problem"), QStringLiteral("not-found")},
                                   {QStringLiteral("readings"), QJsonArray()},
                                   {QStringLiteral("unsure"), QJsonArray()}};
        std::fprintf(stdout, "%s",
                     QJsonDocument(document).toJson(QJsonDocument::Indented).constData());
        std::fflush(stdout);
    }
    printLine(stderr, QStringLiteral("tintavel: ") + why);
    return NoReading;
}

} // namespace

std::span<const CommandOption> photoCommandOptions()
{
    return commandOptions();
}

QString photoCommandUsage()
{
    return shown(Text(Usage, {Text::verbatim("tintavel")}));
}

int runPhotoCommand(int argc, char* argv[], const CommandLine& line)
{
    QCoreApplication app(argc, argv);
    installTranslations();
    // The arguments as the bytes they are: a photo's name is opened as such, UTF-8 or not.
    const std::optional<Command> command = commandOf(line);
    if (!command)
        return refuse(photoCommandUsage());
    const PhotoSource source = PhotoSource::nativeFile(command->photo);

    ProbedPhoto probed;
    {
        const QuietStandardError quiet;
        probed = probePhoto(source);
    }
    if (probed.kind != PhotoProblem::None)
        return refuse(probed.problem);
    const QRectF photo(QPointF(), QSizeF(probed.shownSize));
    const auto inside = [&photo](QPointF p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() <= photo.width() && p.y() <= photo.height();
    };
    const auto outside = [&probed](Marked what) {
        return refuse(shown(Text(what, {Text::number(std::to_string(probed.shownSize.width())),
                                        Text::number(std::to_string(probed.shownSize.height()))})));
    };
    if (command->ends && (!inside(command->ends->first) || !inside(command->ends->second)))
        return outside(EndsOutside);
    if (command->at && !inside(*command->at))
        return outside(PlaceOutside);

    // Without ends, the body is sought on the photo as the window shows it.
    std::pair<QPointF, QPointF> ends;
    if (command->ends) {
        ends = *command->ends;
    } else {
        DecodedPhoto whole;
        {
            const QuietStandardError quiet;
            whole = decodeSource(source, {}, LongestShown);
        }
        if (!whole.image)
            return refuse(shown(whole.why));
        const std::optional<FoundEnds> found =
            command->at ? bodyThrough(whole, *command->at) : partShown(whole);
        if (!found)
            return notFound(translated(command->at ? NoBodyThere : NoPartFound), command->json);
        ends = {found->first, found->second};
    }
    const auto [first, second] = ends;
    if (QLineF(first, second).length() < photo::ClosestEnds)
        return refuse(shown(Text(
            EndsTooClose, {Text::number(std::to_string(static_cast<int>(photo::ClosestEnds)))})));

    PhotoReading reading;
    DecodedPhoto decoded;
    {
        const QuietStandardError quiet;
        decoded = decodeAround(source, first, second, 0);
        reading = readDecoded(decoded, first, second);
    }
    if (reading.kind != PhotoProblem::None)
        return refuse(shown(reading.why));
    if (!command->bands.empty() && !reading.result.readings.empty()) {
        // Read again, the first reading's bands kept, each band asked for fixed.
        photo::Constraint kept;
        for (const photo::ReadBand& band : reading.result.bands)
            kept.places.push_back(band.place);
        for (const auto& [band, paint] : command->bands) {
            if (band > kept.places.size())
                return refuse(
                    shown(Text(NoSuchBand, {Text::number(std::to_string(band)),
                                            Text::number(std::to_string(kept.places.size()))})));
            kept.fixed.emplace_back(band - 1, paint);
        }
        reading = readDecoded(decoded, first, second, kept);
    }
    return report(reading, command->json);
}

} // namespace tintavel
