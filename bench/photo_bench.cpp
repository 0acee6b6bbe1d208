// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader over a folder of labelled photos (labels.csv: file, value_ohm, band_count,
// bands, bands_source, tolerance, body, x1, y1, x2, y2, ...): each read with its ends as
// labelled, then with its ends moved at random (a fixed seed; each end up to 5 % of the
// body's length along it and 3 % across). Prints the share of photos whose true value is the
// first reading and among the first three, and whose band count is right, by band count and
// by body colour, and the median times of decoding and reading.
// Each photo is read as the command reads it: the part around the ends decoded, then read.
// Usage: photo_bench FOLDER [--verbose] [--moves N] (and, for a developer, --explain,
// --only NAME, --pictures FOLDER)
#include "photo_reader.h"
#include "photo_reading.h"
#include "photo_record.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

using namespace tintavel;

namespace {

struct Labelled {
    QString file;
    long long milliohms = 0;
    int bandCount = 0;
    QString bands;
    QString body;
    photo::Point first;
    photo::Point second;
};

std::vector<Labelled> readLabels(const QString& folder)
{
    std::vector<Labelled> all;
    QFile file(folder + QStringLiteral("/labels.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return all;
    QTextStream in(&file);
    const QStringList header = in.readLine().split(QLatin1Char(','));
    const auto column = [&header](const char* name) { return header.indexOf(QLatin1String(name)); };
    while (!in.atEnd()) {
        const QStringList cells = in.readLine().split(QLatin1Char(','));
        if (cells.size() < header.size())
            continue;
        Labelled photo;
        photo.file = cells[column("file")];
        photo.milliohms = std::llround(cells[column("value_ohm")].toDouble() * 1000);
        photo.bandCount = cells[column("band_count")].toInt();
        photo.bands = cells[column("bands")];
        photo.body = cells[column("body")];
        photo.first = {cells[column("x1")].toDouble(), cells[column("y1")].toDouble()};
        photo.second = {cells[column("x2")].toDouble(), cells[column("y2")].toDouble()};
        all.push_back(photo);
    }
    return all;
}

struct Tally {
    int photos = 0;
    int top1 = 0;
    int top3 = 0;
    int count = 0;

    void add(bool first, bool three, bool bandsRight)
    {
        ++photos;
        top1 += first ? 1 : 0;
        top3 += three ? 1 : 0;
        count += bandsRight ? 1 : 0;
    }
};

double share(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// For a developer: the photo around the body, the labelled ends in green, the axis found in
// red with a tick at each band, four times as large.
void drawFindings(const QImage& image, QPoint origin, Labelled labelled,
                  const photo::Record& record, const QString& folder)
{
    // The ends in the part decoded.
    for (photo::Point* end : {&labelled.first, &labelled.second})
        *end = {end->x - origin.x(), end->y - origin.y()};
    const double ax = record.axis.from.x, ay = record.axis.from.y;
    const double bx = record.axis.to.x, by = record.axis.to.y;
    const double half = record.axis.halfWidth;
    std::vector<double> bands;
    for (const photo::FoundBand& band : record.bands.found)
        bands.push_back(band.centre);
    const double length =
        std::hypot(labelled.second.x - labelled.first.x, labelled.second.y - labelled.first.y);
    const QRectF around = QRectF(QPointF(labelled.first.x, labelled.first.y),
                                 QPointF(labelled.second.x, labelled.second.y))
                              .normalized()
                              .adjusted(-0.4 * length, -0.4 * length, 0.4 * length, 0.4 * length);
    const QRect crop = around.toAlignedRect().intersected(image.rect());
    QImage picture = image.copy(crop).scaled(crop.size() * 4).convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const auto place = [&](double x, double y) {
        return QPointF((x - crop.x()) * 4, (y - crop.y()) * 4);
    };
    p.setPen(QPen(Qt::green, 1));
    p.drawLine(place(labelled.first.x, labelled.first.y),
               place(labelled.second.x, labelled.second.y));
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(place(ax, ay), place(bx, by));
    const double found = std::hypot(bx - ax, by - ay);
    if (found > 0) {
        const double ux = (bx - ax) / found, uy = (by - ay) / found;
        for (const double at : bands) {
            const double x = ax + ux * at, y = ay + uy * at;
            const double mark = std::max(half, 6.0);
            p.drawLine(place(x - uy * mark, y + ux * mark), place(x + uy * mark, y - ux * mark));
        }
    }
    p.end();
    picture.save(folder + QLatin1Char('/') + QFileInfo(labelled.file).completeBaseName() +
                 QStringLiteral(".png"));
}

// For a developer: where the bands found match the labelled count, how the colour model ranks
// each band's labelled colour (the direction that agrees best).
struct ColourTally {
    int bands = 0;
    int first = 0;
    int second = 0;
    double logLikelihood = 0;
    std::map<std::string, std::map<std::string, int>> confusion;
};

void tallyColours(const Labelled& labelled, const photo::Record& record, ColourTally& tally)
{
    // The bands found away from the caps, as the colour model saw them.
    std::vector<photo::Likelihoods> found;
    for (std::size_t i = 0; i < record.bands.found.size() && i < record.search.bands.size(); ++i)
        if (!record.bands.found[i].atEnd)
            found.push_back(record.search.bands[i].paints);
    const QStringList names = labelled.bands.split(QLatin1Char('-'));
    if (static_cast<std::size_t>(names.size()) != found.size())
        return;
    const auto indexOf = [](const QString& name) {
        for (std::size_t c = 0; c < photo::BandColourCount; ++c)
            if (photo::englishName(static_cast<photo::BandColour>(c)) == name.toStdString())
                return c;
        return std::size_t(0);
    };
    const auto rank = [&](std::size_t band, std::size_t colour) {
        int above = 0;
        for (std::size_t c = 0; c < photo::BandColourCount; ++c)
            above += found[band][c] > found[band][colour] ? 1 : 0;
        return above;
    };
    int forward = 0, backward = 0;
    for (std::size_t i = 0; i < found.size(); ++i) {
        forward += rank(i, indexOf(names[qsizetype(i)])) == 0 ? 1 : 0;
        backward += rank(found.size() - 1 - i, indexOf(names[qsizetype(i)])) == 0 ? 1 : 0;
    }
    for (std::size_t i = 0; i < found.size(); ++i) {
        const std::size_t band = forward >= backward ? i : found.size() - 1 - i;
        const std::size_t colour = indexOf(names[qsizetype(i)]);
        const int r = rank(band, colour);
        ++tally.bands;
        tally.first += r == 0 ? 1 : 0;
        tally.second += r <= 1 ? 1 : 0;
        double sum = 0;
        for (const double v : found[band])
            sum += v;
        tally.logLikelihood += std::log(found[band][colour] / sum);
        std::size_t best = 0;
        for (std::size_t c = 1; c < photo::BandColourCount; ++c)
            if (found[band][c] > found[band][best])
                best = c;
        ++tally.confusion[names[qsizetype(i)].toStdString()]
                         [std::string(photo::englishName(static_cast<photo::BandColour>(best)))];
    }
}

void printTallies(const char* title, const std::map<std::string, Tally>& tallies)
{
    std::printf("%s\n", title);
    std::printf("  %-22s %7s %7s %7s %11s\n", "", "photos", "top-1", "top-3", "band count");
    for (const auto& [name, t] : tallies)
        std::printf("  %-22s %7d %6.1f%% %6.1f%% %10.1f%%\n", name.c_str(), t.photos,
                    share(t.top1, t.photos), share(t.top3, t.photos), share(t.count, t.photos));
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: photo_bench FOLDER [--verbose] [--moves N]\n");
        return 2;
    }
    const QString folder = arguments.at(1);
    const bool verbose = arguments.contains(QStringLiteral("--verbose"));
    const bool explain = arguments.contains(QStringLiteral("--explain"));
    const qsizetype only = arguments.indexOf(QStringLiteral("--only"));
    const qsizetype picturesAt = arguments.indexOf(QStringLiteral("--pictures"));
    const QString pictures = picturesAt > 0 && picturesAt + 1 < arguments.size()
                                 ? arguments.at(picturesAt + 1)
                                 : QString();
    const QString onlyFile =
        only > 0 && only + 1 < arguments.size() ? arguments.at(only + 1) : QString();
    int moves = 1;
    if (const qsizetype at = arguments.indexOf(QStringLiteral("--moves"));
        at > 0 && at + 1 < arguments.size())
        moves = arguments.at(at + 1).toInt();
    const std::vector<Labelled> photos = readLabels(folder);
    if (photos.empty()) {
        std::fprintf(stderr, "photo_bench: no labels.csv in %s\n", qPrintable(folder));
        return 2;
    }

    std::mt19937 random(20261218);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::map<std::string, Tally> asLabelled, moved;
    std::vector<double> decodeTimes, readTimes;
    ColourTally colours;
    for (const Labelled& labelled : photos) {
        if (!onlyFile.isEmpty() && !labelled.file.contains(onlyFile))
            continue;
        const QString path = folder + QLatin1Char('/') + labelled.file;
        const double length =
            std::hypot(labelled.second.x - labelled.first.x, labelled.second.y - labelled.first.y);
        const double ux = (labelled.second.x - labelled.first.x) / length;
        const double uy = (labelled.second.y - labelled.first.y) / length;
        for (int attempt = 0; attempt <= moves; ++attempt) {
            photo::Point first = labelled.first;
            photo::Point second = labelled.second;
            if (attempt > 0) {
                // Each end up to 5 % of the length along the body and 3 % across it.
                for (photo::Point* end : {&first, &second}) {
                    const double a = 0.05 * length * unit(random);
                    const double c = 0.03 * length * unit(random);
                    end->x += ux * a - uy * c;
                    end->y += uy * a + ux * c;
                }
            }
            const QPointF from(first.x, first.y), to(second.x, second.y);
            QElapsedTimer clock;
            clock.start();
            const DecodedPhoto decoded = decodeAround(path, from, to);
            if (attempt == 0)
                decodeTimes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (!decoded.image) {
                std::printf("%s: %s\n", qPrintable(labelled.file), qPrintable(decoded.problem));
                continue;
            }
            clock.restart();
            const photo::Result result = readDecoded(decoded, from, to).result;
            if (attempt == 0)
                readTimes.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
            if (explain && attempt == 0) {
                for (const std::string& line : photo::describe(result.record))
                    std::printf("    %s\n", line.c_str());
                tallyColours(labelled, result.record, colours);
            }
            if (!pictures.isEmpty() && attempt == 0)
                drawFindings(*decoded.image, decoded.region.topLeft(), labelled, result.record,
                             pictures);
            bool top1 = false, top3 = false;
            for (std::size_t i = 0; i < result.readings.size() && i < 3; ++i)
                if (result.readings[i].milliohms() == labelled.milliohms) {
                    top3 = true;
                    top1 = top1 || i == 0;
                }
            const bool countRight =
                !result.readings.empty() && result.readings.front().bandCount == labelled.bandCount;
            auto& tallies = attempt == 0 ? asLabelled : moved;
            const std::string byCount = std::to_string(labelled.bandCount) + " bands";
            const std::string byBody = "body " + labelled.body.toStdString();
            for (const std::string& key : {std::string("all"), byCount, byBody})
                tallies[key].add(top1, top3, countRight);
            if (verbose && attempt == 0) {
                std::printf("%-18s %-32s %s", qPrintable(labelled.file), qPrintable(labelled.bands),
                            top1   ? "top-1"
                            : top3 ? "top-3"
                                   : "MISS ");
                for (std::size_t i = 0; i < result.readings.size() && i < 3; ++i) {
                    const photo::Reading& r = result.readings[i];
                    std::string colours;
                    for (const photo::BandColour c : r.colours)
                        colours += std::string(photo::englishName(c)).substr(0, 3) + ' ';
                    std::printf(" | %g %s%.2f", double(r.milliohms()) / 1000, colours.c_str(),
                                r.confidence);
                }
                if (result.failure != photo::Failure::None)
                    std::printf(" failure %d", static_cast<int>(result.failure));
                // Where the true value stands among all the readings, beyond the first three.
                for (std::size_t i = 3; i < result.readings.size(); ++i)
                    if (result.readings[i].milliohms() == labelled.milliohms)
                        std::printf(" | true value %zu of %zu", i + 1, result.readings.size());
                std::printf("\n");
            }
        }
    }
    if (colours.bands > 0) {
        std::printf("Colours of %d bands where the count found is right: first %.0f%%, first or "
                    "second %.0f%%, mean log share %.3f\n",
                    colours.bands, 100.0 * colours.first / colours.bands,
                    100.0 * colours.second / colours.bands, colours.logLikelihood / colours.bands);
        for (const auto& [truth, read] : colours.confusion) {
            std::printf("  %-7s:", truth.c_str());
            for (const auto& [as, count] : read)
                std::printf(" %s %d", as.c_str(), count);
            std::printf("\n");
        }
    }
    printTallies("Ends as labelled:", asLabelled);
    if (moves > 0)
        printTallies("Ends moved at random (5 % along, 3 % across; seed 20261218):", moved);
    std::printf("Median time per photo: decoding %.1f ms, reading %.1f ms\n", median(decodeTimes),
                median(readTimes));

    // The goals, each met or short.
    const auto rate = [](const Tally& t, int Tally::*part) { return share(t.*part, t.photos); };
    const Tally& five = asLabelled["5 bands"];
    const Tally& four = asLabelled["4 bands"];
    const Tally& all = asLabelled["all"];
    const double lost = moves > 0 ? rate(all, &Tally::top1) - rate(moved["all"], &Tally::top1) : 0;
    struct Goal {
        const char* what;
        double value;
        double goal;
        bool atMost;
    };
    const Goal goals[] = {
        {"top-1, 5-band parts (%)", rate(five, &Tally::top1), 86, false},
        {"top-3, 5-band parts (%)", rate(five, &Tally::top3), 95, false},
        {"top-1, 4-band parts (%)", rate(four, &Tally::top1), 80, false},
        {"band count right (%)", rate(all, &Tally::count), 95, false},
        {"top-1 lost to moved ends (points)", lost, 5, true},
        {"reading, median (ms)", median(readTimes), 30, true},
    };
    std::printf("Goals:\n");
    for (const Goal& goal : goals) {
        const bool met = goal.atMost ? goal.value <= goal.goal : goal.value >= goal.goal;
        std::printf("  %-36s %6.1f  %s %4.0f  %s\n", goal.what, goal.value,
                    goal.atMost ? "<=" : ">=", goal.goal, met ? "met" : "short");
    }
    return 0;
}
