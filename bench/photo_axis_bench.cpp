// SPDX-License-Identifier: GPL-3.0-or-later
// Where the finders put a body's ends, against folders of labelled photos (labels.csv: file,
// ..., x1, y1, x2, y2: the two ends of the painted body): from rough ends (the labelled ones
// as given, and moved at random: along the body up to 15 % of its length past or short of
// each cap, across it up to 8 %, which also tilts the line), from one click on the middle half
// of the body, and from nothing. For each folder and way: the share of photos whose two ends
// are both within 6 % and 8 % of the body's length of the labelled ones, the median error and
// the median and worst times. Moves and clicks are seeded: two runs print the same figures.
// Usage: photo_axis_bench FOLDER... [--moves N] [--clicks N] [--only NAME] [--verbose]
//        [--pictures FOLDER] (the misses drawn: labelled ends green, found red, marks blue)
#include "labelled_photos.h"
#include "photo_file.h"
#include "photo_finder.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace tintavel;

namespace {

// The whole photo is decoded no larger than this a side, as a window shows it.
constexpr int LongestSide = 2048;
// An end is found where it is within this share of the body's length of the labelled one.
constexpr double Near = 0.06;
constexpr double Fair = 0.08;
// Rough ends: each end along the body by up to this share of its length, across by up to
// this one.
constexpr double MovedAlong = 0.15;
constexpr double MovedAcross = 0.08;
// Clicks: along the middle half of the body, across it up to this share of its length from
// the labelled line (a body is about a third as thick as it is long).
constexpr double ClickAcross = 0.08;
constexpr unsigned Seed = 20270103;

using Labelled = bench::LabelledPhoto;

double distance(photo::Point a, photo::Point b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The worse of the two ends' errors, as a share of the labelled length, the ends paired the
// way that fits best.
double endError(const photo::Axis& axis, const Labelled& labelled)
{
    const double length = distance(labelled.first, labelled.second);
    const double straight =
        std::max(distance(axis.from, labelled.first), distance(axis.to, labelled.second));
    const double crossed =
        std::max(distance(axis.from, labelled.second), distance(axis.to, labelled.first));
    return std::min(straight, crossed) / length;
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Tally {
    std::vector<double> errors; // 1 where nothing was found
    std::vector<double> times;  // ms
    int found = 0;

    void add(std::optional<double> error, double ms)
    {
        errors.push_back(error.value_or(1));
        found += error ? 1 : 0;
        times.push_back(ms);
    }
    double within(double share) const
    {
        const auto n =
            std::count_if(errors.begin(), errors.end(), [share](double e) { return e <= share; });
        return errors.empty() ? 0 : 100.0 * static_cast<double>(n) / errors.size();
    }
};

void print(const char* way, const Tally& t)
{
    if (t.errors.empty())
        return;
    std::printf("  %-22s %6zu %8.1f%% %8.1f%% %9.3f %8d %8.2f %8.2f\n", way, t.errors.size(),
                t.within(Near), t.within(Fair), median(t.errors), t.found, median(t.times),
                *std::max_element(t.times.begin(), t.times.end()));
}

// For a developer: a miss drawn, four times as large around the body.
void draw(const QImage& image, const Labelled& labelled, const photo::Axis* found,
          const std::vector<photo::Point>& marks, const QString& name)
{
    const double length = distance(labelled.first, labelled.second);
    QRectF around = QRectF(QPointF(labelled.first.x, labelled.first.y),
                           QPointF(labelled.second.x, labelled.second.y))
                        .normalized()
                        .adjusted(-0.5 * length, -0.5 * length, 0.5 * length, 0.5 * length);
    if (found)
        around = around.united(
            QRectF(QPointF(found->from.x, found->from.y), QPointF(found->to.x, found->to.y))
                .normalized()
                .adjusted(-10, -10, 10, 10));
    const QRect crop = around.toAlignedRect().intersected(image.rect());
    const int zoom = std::clamp(800 / std::max(crop.width(), crop.height()), 1, 4);
    QImage picture =
        image.copy(crop).scaled(crop.size() * zoom).convertToFormat(QImage::Format_RGB32);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const auto place = [&](photo::Point q) {
        return QPointF((q.x - crop.x()) * zoom, (q.y - crop.y()) * zoom);
    };
    p.setPen(QPen(Qt::green, 1));
    p.drawLine(place(labelled.first), place(labelled.second));
    p.setPen(QPen(Qt::blue, 1));
    for (std::size_t i = 0; i + 1 < marks.size(); i += 2)
        p.drawLine(place(marks[i]), place(marks[i + 1]));
    for (const photo::Point& m : marks)
        p.drawEllipse(place(m), 3, 3);
    if (found) {
        p.setPen(QPen(Qt::red, 1));
        p.drawLine(place(found->from), place(found->to));
        const photo::Frame frame = photo::frameOf(found->from, found->to);
        for (const photo::Point end : {found->from, found->to})
            p.drawLine(place(photo::along(end, frame.across, found->halfWidth)),
                       place(photo::along(end, frame.across, -found->halfWidth)));
    }
    p.end();
    picture.save(name);
}

photo::Point moved(photo::Point end, photo::Point towards, double alongShare, double acrossShare)
{
    const photo::Frame frame = photo::frameOf(end, towards);
    return photo::along(photo::along(end, frame.along, alongShare * frame.length), frame.across,
                        acrossShare * frame.length);
}

double msSince(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();
    const auto option = [&arguments](const char* name) -> QString {
        const qsizetype at = arguments.indexOf(QLatin1String(name));
        if (at < 0 || at + 1 >= arguments.size())
            return {};
        const QString value = arguments.at(at + 1);
        arguments.remove(at, 2);
        return value;
    };
    const QString movesText = option("--moves");
    const int moves = movesText.isEmpty() ? 3 : movesText.toInt();
    const QString clicksText = option("--clicks");
    const int clicks = clicksText.isEmpty() ? 3 : clicksText.toInt();
    const QString only = option("--only");
    const QString pictures = option("--pictures");
    const bool verbose = arguments.removeAll(QStringLiteral("--verbose")) > 0;
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: photo_axis_bench FOLDER... [--moves N] [--clicks N] "
                             "[--only NAME] [--verbose] [--pictures FOLDER]\n");
        return 2;
    }
    if (!pictures.isEmpty())
        QDir().mkpath(pictures);

    std::printf("Ends within %.0f %% and %.0f %% of the body's length of the labelled ones\n",
                100 * Near, 100 * Fair);
    for (const QString& folder : arguments) {
        const std::vector<Labelled> photos = bench::readLabelled(folder);
        if (photos.empty()) {
            std::fprintf(stderr, "photo_axis_bench: no labels.csv in %s\n", qPrintable(folder));
            return 2;
        }
        std::mt19937 random(Seed);
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        Tally given, rough, click, nothing;
        for (const Labelled& labelled : photos) {
            if (!only.isEmpty() && !labelled.file.contains(only))
                continue;
            const DecodedPhoto decoded =
                decodePhoto(folder + QLatin1Char('/') + labelled.file, QRect(), LongestSide);
            if (!decoded.image) {
                std::printf("%s: %s\n", qPrintable(labelled.file), qPrintable(decoded.problem));
                continue;
            }
            const QImage& image = *decoded.image;
            const photo::Pixels pixels{image.width(), image.height(),
                                       static_cast<std::size_t>(image.bytesPerLine()),
                                       image.constBits()};
            Labelled truth = labelled;
            for (photo::Point* end : {&truth.first, &truth.second})
                *end = {end->x * decoded.scale, end->y * decoded.scale};
            const QString base = pictures + QLatin1Char('/') +
                                 QFileInfo(labelled.file).completeBaseName() + QLatin1Char('_');
            const auto report = [&](const char* way, int attempt, const photo::Axis* found,
                                    const std::vector<photo::Point>& marks) {
                const std::optional<double> error =
                    found ? std::optional(endError(*found, truth)) : std::nullopt;
                if (verbose) {
                    // Across: the labelled ends' distance from the line found; out: how far each
                    // found end lies past the labelled one it is nearest, along the labelled line.
                    double across = 0, outA = 0, outB = 0;
                    const double length = distance(truth.first, truth.second);
                    if (found) {
                        const photo::Frame f = photo::frameOf(found->from, found->to);
                        for (const photo::Point end : {truth.first, truth.second}) {
                            const double dx = end.x - found->from.x, dy = end.y - found->from.y;
                            across = std::max(across,
                                              std::abs(dx * f.across.x + dy * f.across.y) / length);
                        }
                        const photo::Frame lf = photo::frameOf(truth.first, truth.second);
                        const bool crossed =
                            distance(found->from, truth.second) + distance(found->to, truth.first) <
                            distance(found->from, truth.first) + distance(found->to, truth.second);
                        const photo::Point a = crossed ? found->to : found->from;
                        const photo::Point b = crossed ? found->from : found->to;
                        outA = -((a.x - truth.first.x) * lf.along.x +
                                 (a.y - truth.first.y) * lf.along.y) /
                               length;
                        outB = ((b.x - truth.second.x) * lf.along.x +
                                (b.y - truth.second.y) * lf.along.y) /
                               length;
                        std::printf("   found %.1f,%.1f %.1f,%.1f truth %.1f,%.1f %.1f,%.1f\n",
                                    found->from.x, found->from.y, found->to.x, found->to.y,
                                    truth.first.x, truth.first.y, truth.second.x, truth.second.y);
                    }
                    std::printf("%-32s %-7s %d %5s across %.3f out %+.3f %+.3f\n",
                                qPrintable(labelled.file), way, attempt,
                                error ? qPrintable(QString::number(*error, 'f', 3)) : "none",
                                across, outA, outB);
                }
                if (!pictures.isEmpty() && error.value_or(1) > Near)
                    draw(image, truth, found, marks,
                         base + QLatin1String(way) + QString::number(attempt) +
                             QStringLiteral(".png"));
                return error;
            };

            const photo::Sampler sampler(pixels);
            for (int attempt = 0; attempt <= moves; ++attempt) {
                photo::Point first = truth.first, second = truth.second;
                if (attempt > 0) {
                    const photo::Point a = first;
                    first =
                        moved(first, second, MovedAlong * unit(random), MovedAcross * unit(random));
                    second =
                        moved(second, a, MovedAlong * unit(random), MovedAcross * unit(random));
                }
                QElapsedTimer clock;
                clock.start();
                const photo::Axis axis = photo::placeAxis(sampler, first, second);
                const double ms = msSince(clock);
                (attempt == 0 ? given : rough)
                    .add(report(attempt == 0 ? "given" : "rough", attempt,
                                axis.outlineFound ? &axis : nullptr, {first, second}),
                         ms);
            }
            for (int attempt = 1; attempt <= clicks; ++attempt) {
                const photo::Frame frame = photo::frameOf(truth.first, truth.second);
                const photo::Point at =
                    photo::along(photo::along(truth.first, frame.along,
                                              frame.length * (0.5 + 0.25 * unit(random))),
                                 frame.across, ClickAcross * frame.length * unit(random));
                QElapsedTimer clock;
                clock.start();
                const std::optional<photo::Axis> axis = photo::axisThrough(pixels, at);
                const double ms = msSince(clock);
                click.add(report("click", attempt, axis ? &*axis : nullptr, {at}), ms);
            }
            {
                QElapsedTimer clock;
                clock.start();
                const std::optional<photo::FoundPart> part = photo::findPart(pixels);
                const double ms = msSince(clock);
                nothing.add(report("nothing", 0, part ? &part->axis : nullptr, {}), ms);
            }
        }
        std::printf("%s (%dx%d at most)\n", qPrintable(folder), LongestSide, LongestSide);
        std::printf("  %-22s %6s %9s %9s %9s %8s %8s %8s\n", "", "tries", "6 %", "8 %", "median",
                    "found", "ms med", "ms worst");
        print("ends as labelled", given);
        print("ends moved", rough);
        print("one click", click);
        print("nothing", nothing);
    }
    return 0;
}
