// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_command.h"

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
#include <cstring>
#include <fcntl.h>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tintavel {
namespace {

//: The command's usage, printed where its arguments are wrong: %1 the program's name.
constexpr Marked Usage =
    TINTAVEL_TR("Usage : %1 --read-photo PHOTO --ends X1,Y1,X2,Y2 [--band I=COULEUR]... [--json]");
//: The command's message where --band names a band the first reading does not have: %1 the
//: band asked for ("6"), %2 how many bands the first reading has ("4").
constexpr Marked NoSuchBand = TINTAVEL_TR("Pas d'anneau %1 : la première lecture n'en a que %2.");
//: The command's message where the ends given lie outside the photo: %1 and %2 its width and
//: height in pixels.
constexpr Marked EndsOutside = TINTAVEL_TR("Les extrémités sortent de la photo (%1 × %2 pixels).");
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

std::optional<std::pair<QPointF, QPointF>> endsOf(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    double values[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = parts[i].trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(values[i]))
            return std::nullopt;
    }
    return std::pair(QPointF(values[0], values[1]), QPointF(values[2], values[3]));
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

// What the command line asks: every argument is one of the options, each given once (but
// --band, once a band).
struct Command {
    QByteArray photo;
    std::pair<QPointF, QPointF> ends;
    bool json = false;
    std::vector<std::pair<std::size_t, photo::BandColour>> bands; // from 1, along the body
};

// The options, as data: a name, whether a value follows it, whether the command needs it, and
// what it sets (false where the value is wrong).
struct Option {
    const char* name;
    bool takesValue;
    bool needed;
    bool (*set)(Command& command, const char* value);
    bool again = false; // may be given more than once
};
constexpr std::array<Option, 4> Options{{
    {"--read-photo", true, true,
     [](Command& command, const char* value) {
         command.photo = value;
         return !command.photo.isEmpty();
     }},
    {"--ends", true, true,
     [](Command& command, const char* value) {
         const auto ends = endsOf(QString::fromLocal8Bit(value));
         if (ends)
             command.ends = *ends;
         return ends.has_value();
     }},
    {"--json", false, false,
     [](Command& command, const char*) {
         command.json = true;
         return true;
     }},
    // --band I=COLOUR: the I-th band of the first reading (from 1, from the first end) fixed.
    {"--band", true, false,
     [](Command& command, const char* value) {
         const std::string_view text(value);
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
     },
     true},
}};

// The command from its arguments, wherever each stands, or none where one is unknown, given
// twice, lacks its value or holds a wrong one, or one needed is missing.
std::optional<Command> commandOf(int argc, char* argv[])
{
    Command command;
    std::array<bool, Options.size()> given{};
    for (int i = 1; i < argc; ++i) {
        const auto option = std::find_if(Options.begin(), Options.end(), [&](const Option& o) {
            return std::strcmp(argv[i], o.name) == 0;
        });
        if (option == Options.end())
            return std::nullopt;
        const auto index = static_cast<std::size_t>(option - Options.begin());
        if ((given[index] && !option->again) || (option->takesValue && i + 1 >= argc))
            return std::nullopt;
        given[index] = true;
        const char* value = option->takesValue ? argv[++i] : nullptr;
        if (!option->set(command, value))
            return std::nullopt;
    }
    for (std::size_t i = 0; i < Options.size(); ++i)
        if (Options[i].needed && !given[i])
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

} // namespace

std::optional<int> runPhotoCommand(int argc, char* argv[])
{
    bool asked = false;
    for (int i = 1; i < argc; ++i)
        asked = asked || std::strcmp(argv[i], "--read-photo") == 0;
    if (!asked)
        return std::nullopt;

    QCoreApplication app(argc, argv);
    installTranslations();
    // The arguments as bytes (QCoreApplication has taken out its own): a photo's name is
    // opened as the bytes it is, UTF-8 or not.
    const std::optional<Command> command = commandOf(argc, argv);
    if (!command)
        return refuse(shown(Text(Usage, {Text::verbatim("tintavel")})));
    const PhotoSource source = PhotoSource::nativeFile(command->photo);

    ProbedPhoto probed;
    {
        const QuietStandardError quiet;
        probed = probePhoto(source);
    }
    if (probed.kind != PhotoProblem::None)
        return refuse(probed.problem);
    const auto [first, second] = command->ends;
    const QRectF photo(QPointF(), QSizeF(probed.shownSize));
    const auto inside = [&photo](QPointF p) {
        return p.x() >= 0 && p.y() >= 0 && p.x() <= photo.width() && p.y() <= photo.height();
    };
    if (!inside(first) || !inside(second))
        return refuse(
            shown(Text(EndsOutside, {Text::number(std::to_string(probed.shownSize.width())),
                                     Text::number(std::to_string(probed.shownSize.height()))})));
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
