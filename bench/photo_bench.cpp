// SPDX-License-Identifier: GPL-3.0-or-later
// The photo reader over folders of labelled photos (labels.csv: file, value_ohm, band_count,
// bands, bands_source, tolerance, body, x1, y1, x2, y2, source_repo, source_path, ...), each
// read as the command reads it (the part around the ends decoded, then read). Prints:
// - top-1 and top-3 (the true value first, among the first three) by band count and body, and
//   the band count right, with the ends as labelled and moved at random (a fixed seed; each
//   end up to 5 % of the length along the body and 3 % across);
// - the same with the ends found as the window finds them: from one click on the middle half of
//   the body (seeded), and from nothing (the part the photo shows), each with the points of
//   top-1 it costs (a photo whose part is not found counts as missed);
// - each colour's accuracy and what it was read as, over the first readings whose band count
//   is right;
// - the calibration: the first reading's confidence against how often it is right, its
//   expected calibration error, and the same with the evidence's power fitted anew with each
//   whole value series held out (the series is the value's name in the source's file name);
// - the same again under simulated camera changes (white balance 1,500 K warmer and colder,
//   exposure a stop up and down, saturation 30 % up and down, JPEG quality 50, a pixel of
//   blur), each with the points of top-1 it costs;
// - the median and slowest times of decoding and of reading, one photo at a time.
// Usage: photo_bench FOLDER... [--moves N] [--no-changes] [--no-finders] [--threads N] [--verbose]
//        (for a developer: --explain, --only NAME, --pictures FOLDER)
#include "labelled_photos.h"
#include "photo_paint_model.h"
#include "photo_reader.h"
#include "photo_reading.h"
#include "photo_file.h"
#include "photo_record.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

using namespace tintavel;

namespace {

using Labelled = bench::LabelledPhoto;

// The 100.0 comes first so the division is done in floating point: share(3, 8) is 37.5. An empty
// group gives 0 instead of a division by zero, so a table row or a goal without photos shows 0 %.
double share(int part, int whole)
{
    return whole ? 100.0 * part / whole : 0.0;
}

// Takes the values by copy, since sorting them in place would otherwise reorder the caller's list.
// With an even number it takes the upper of the two middle values, so {1, 2, 3, 4} gives 3. An
// empty list gives 0, as there would be no element to index.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// A camera's change, applied to the part decoded before it is read.
struct Change {
    // The key that travels through Job::change to changed(), which compares it with its own
    // literals, so both spellings must agree. The other member is only the text of the printed
    // row.
    const char* name;
    const char* what;
};
// main makes one whole pass over the photos for each entry, in this order. A new entry also needs
// a branch in changed(); without one the part is merely converted to RGB888 and read as it was.
constexpr Change Changes[] = {
    {"warm", "white balance 1,500 K warmer"},
    {"cold", "white balance 1,500 K colder"},
    {"bright", "a stop brighter"},
    {"dark", "a stop darker"},
    {"saturated", "saturation +30 %"},
    {"desaturated", "saturation -30 %"},
    {"jpeg50", "JPEG quality 50"},
    {"blur", "a pixel of blur"},
};

// The white of a black body at `kelvin` (Kang et al.'s fit of the Planckian locus), in linear
// sRGB, green 1.
std::array<double, 3> whiteOf(double kelvin)
{
    // The fit is in two pieces over the powers of 1/t. At exactly 4000, which the warm lamp asks
    // for, the lower piece applies; 5500 and 7000 take the upper one.
    const double t = kelvin, t2 = t * t, t3 = t2 * t;
    const double x = t <= 4000 ? -0.2661239e9 / t3 - 0.2343589e6 / t2 + 0.8776956e3 / t + 0.179910
                               : -3.0258469e9 / t3 + 2.1070379e6 / t2 + 0.2226347e3 / t + 0.240390;
    const double x2 = x * x, x3 = x2 * x;
    const double y = t <= 2222   ? -1.1063814 * x3 - 1.34811020 * x2 + 2.18555832 * x - 0.20219683
                     : t <= 4000 ? -0.9549476 * x3 - 1.37418593 * x2 + 2.09137015 * x - 0.16748867
                                 : 3.0817580 * x3 - 5.87338670 * x2 + 3.75112997 * x - 0.37001483;
    // From chromaticity to XYZ at a luminance Y of 1. Because Y is 1, the middle column of the
    // matrix in the next three lines stands there as bare constants.
    const double X = x / y, Z = (1 - x - y) / y;
    const double r = 3.2404542 * X - 1.5371385 - 0.4985314 * Z;
    const double g = -0.9692660 * X + 1.8760108 + 0.0415560 * Z;
    const double b = 0.0556434 * X - 0.2040259 + 1.0572252 * Z;
    // Dividing by green leaves only the ratios between channels. The quotient of two such whites
    // is therefore exactly 1 for green, and a change of lamp moves red and blue alone.
    return {r / g, 1.0, b / g};
}

// Undoes the sRGB transfer curve, giving 0 to 1 for 0 to 255. Gains for exposure and white balance
// stand for amounts of light, so they are multiplied in between this and levelOf, not applied to
// the stored levels.
double linearOf(int level)
{
    const double c = level / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The inverse of linearOf. The clamp comes first because a gain can push light past 1, as an
// overexposed sensor clips: level 200 is about 0.58 linear, a stop brighter makes it 1.16, and it
// is stored as 255.
uchar levelOf(double linear)
{
    const double c = std::clamp(linear, 0.0, 1.0);
    const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    return static_cast<uchar>(std::lround(255 * v));
}

// Returns a changed copy and leaves the input as it was, since writing through scanLine detaches
// the copy's pixels. The branches index three bytes a pixel, hence the conversion to RGB888 before
// anything else. A name that fits no branch returns the converted image.
QImage changed(const QImage& in, const QString& change)
{
    QImage image = in.convertToFormat(QImage::Format_RGB888);
    // Walks row by row through scanLine instead of one run over the buffer, because QImage pads
    // its rows to a multiple of four bytes: 101 pixels take 303 bytes but 304 in memory.
    const auto eachPixel = [&image](auto f) {
        for (int y = 0; y < image.height(); ++y) {
            uchar* row = image.scanLine(y);
            for (int x = 0; x < image.width(); ++x)
                f(row + 3 * x);
        }
    };
    if (change == "warm" || change == "cold") {
        // The scene under a lamp 1,500 K warmer or colder than the camera balanced for.
        const auto balanced = whiteOf(5500), lamp = whiteOf(change == "warm" ? 4000 : 7000);
        // Each channel is multiplied by the lamp's white over the balanced white, in linear light.
        // At 4000 against 5500 that raises red and lowers blue; at 7000 it does the reverse.
        eachPixel([&](uchar* p) {
            for (int c = 0; c < 3; ++c)
                p[c] = levelOf(linearOf(p[c]) * lamp[c] / balanced[c]);
        });
    } else if (change == "bright" || change == "dark") {
        // One stop is a factor of two in linear light.
        const double gain = change == "bright" ? 2.0 : 0.5;
        eachPixel([&](uchar* p) {
            for (int c = 0; c < 3; ++c)
                p[c] = levelOf(linearOf(p[c]) * gain);
        });
    } else if (change == "saturated" || change == "desaturated") {
        // Spreads the channels away from the pixel's luma, or draws them towards it, working on
        // the stored levels. With 1.3 the pixel (200, 100, 100) has a luma of 129.9 and becomes
        // (221, 91, 91); a grey pixel stays as it is.
        const double s = change == "saturated" ? 1.3 : 0.7;
        eachPixel([&](uchar* p) {
            // Taken before the loop, which overwrites the three channels the luma is made from.
            const double luma = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
            for (int c = 0; c < 3; ++c)
                p[c] =
                    static_cast<uchar>(std::clamp(std::lround(luma + s * (p[c] - luma)), 0L, 255L));
        });
    } else if (change == "jpeg50") {
        // A round trip through memory: the image is encoded into this array and decoded from it
        // again, so the reader sees the block and colour losses of the compression. The buffer
        // writes into the array, which must therefore be declared first, and it is closed before
        // the array is read.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setQuality(50);
        writer.write(image);
        buffer.close();
        QImage back;
        back.loadFromData(bytes, "jpeg");
        image = back.convertToFormat(QImage::Format_RGB888);
    } else if (change == "blur") {
        // A Gaussian of one pixel, across then down.
        constexpr double Kernel[5] = {0.054, 0.242, 0.399, 0.242, 0.054};
        // A two-dimensional Gaussian is separable, so one pass across and one down do the work
        // with 10 samples a channel instead of 25. The second pass reads the result of the first.
        for (int pass = 0; pass < 2; ++pass) {
            // The sums go to a second image, because each of them needs neighbours that have not
            // been blurred yet in this pass.
            QImage out = image;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    for (int c = 0; c < 3; ++c) {
                        double sum = 0;
                        for (int d = -2; d <= 2; ++d) {
                            // Beyond the edge the border pixel is repeated: at x = 0 the offsets
                            // -2, -1 and 0 all read column 0.
                            const int xx = pass == 0 ? std::clamp(x + d, 0, image.width() - 1) : x;
                            const int yy = pass == 1 ? std::clamp(y + d, 0, image.height() - 1) : y;
                            sum += Kernel[d + 2] * image.constScanLine(yy)[3 * xx + c];
                        }
                        // No clamp is needed here: the weights are positive and add up to 0.991,
                        // so the sum stays between 0 and 253.
                        out.scanLine(y)[3 * x + c] = static_cast<uchar>(std::lround(sum));
                    }
            image = out;
        }
    }
    return image;
}

// For a developer: the photo around the body, the labelled ends in green, the axis found in
// red with a tick at each band, four times as large.
void drawFindings(const QImage& image, QPoint origin, Labelled labelled,
                  const photo::Record& record, const QString& folder)
{
    // The labelled ends are in the photo's coordinates while the image is only the part decoded,
    // so its origin is taken off. The parameter is a copy, which leaves the caller's labels alone.
    for (photo::Point* end : {&labelled.first, &labelled.second})
        *end = {end->x - origin.x(), end->y - origin.y()};
    const double ax = record.axis.from.x, ay = record.axis.from.y;
    const double bx = record.axis.to.x, by = record.axis.to.y;
    const double half = record.axis.halfWidth;
    const double length =
        std::hypot(labelled.second.x - labelled.first.x, labelled.second.y - labelled.first.y);
    // A box around the two ends with 0.4 of the body's length added on each side. Normalising
    // matters because the ends may run right to left or upwards, which would give a negative width
    // or height.
    const QRectF around = QRectF(QPointF(labelled.first.x, labelled.first.y),
                                 QPointF(labelled.second.x, labelled.second.y))
                              .normalized()
                              .adjusted(-0.4 * length, -0.4 * length, 0.4 * length, 0.4 * length);
    // A margin that reaches beyond the image is cut off here; place() below subtracts the corner
    // of this cut rectangle, so the lines still fall on the right pixels.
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
    // With both ends of the axis in one place there is no direction to divide by, so the ticks are
    // left out.
    if (found > 0) {
        const double ux = (bx - ax) / found, uy = (by - ay) / found;
        for (const photo::FoundBand& band : record.bands.found) {
            // A band's centre is a distance along the axis from its first end. Turning the unit
            // direction (ux, uy) by a quarter gives (-uy, ux), along which the tick is drawn, at
            // least 6 pixels to either side so that it shows on a thin body.
            const double x = ax + ux * band.centre, y = ay + uy * band.centre;
            const double mark = std::max(half, 6.0);
            p.drawLine(place(x - uy * mark, y + ux * mark), place(x + uy * mark, y - ux * mark));
        }
    }
    // Painting is ended before the picture is saved, so that the painter has let go of it.
    p.end();
    picture.save(folder + QLatin1Char('/') + QFileInfo(labelled.file).completeBaseName() +
                 QStringLiteral(".png"));
}

// One photo read once: its ends (as labelled or moved) and what came of it.
struct Job {
    // Points into the list of photos in main, which must outlive the jobs and not be resized while
    // they exist.
    const Labelled* photo = nullptr;
    // In the coordinates of the whole photo, not of the part decoded; run() converts them once it
    // knows the part.
    photo::Point first, second;
    QString change;
    bool lost = false; // no body found where the ends are sought: read as nothing
    // Tells tally() to count the photo. It stays false where the file could not be decoded, with
    // the reason in `problem`, and such a photo is left out of the percentages.
    bool decoded = false;
    QString problem;
    photo::Result result;
    double decodeMs = 0, readMs = 0;
};

// Decodes the part around the job's ends, applies the camera change if there is one, reads it, and
// stores the outcome and the two times in the job. It touches no other job, which lets runAll call
// it from several threads. The last three parameters serve the drawn pictures, which need the
// image that was read.
void run(Job& job, const photo::Parameters& parameters, bool keepImage, QImage* image = nullptr,
         QPoint* origin = nullptr)
{
    // A lost job counts as decoded but has no readings, so tally() adds it to the photos and to no
    // success. Skipping it instead would raise the share for a finder that fails often.
    if (job.lost) {
        job.decoded = true;
        return;
    }
    const QString path = job.photo->folder + QLatin1Char('/') + job.photo->file;
    const QPointF from(job.first.x, job.first.y), to(job.second.x, job.second.y);
    QElapsedTimer clock;
    clock.start();
    DecodedPhoto decoded = decodeAround(path, from, to);
    job.decodeMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!decoded.image) {
        job.problem = decoded.problem;
        return;
    }
    // Done between the two clocks, so the cost of simulating a camera falls into neither the
    // decoding nor the reading time.
    if (!job.change.isEmpty())
        decoded.image = changed(*decoded.image, job.change);
    const QImage& pixels = *decoded.image;
    // A view of the image's own bytes, not a copy: `decoded` has to stay alive and unchanged until
    // the reading is done. The row length is passed separately because of the padding at the end
    // of rows.
    const photo::Pixels view{pixels.width(), pixels.height(),
                             static_cast<std::size_t>(pixels.bytesPerLine()), pixels.constBits()};
    // From the whole photo to the part: the part's corner is taken off, then the decoding scale
    // applied. With a part starting at (1000, 700) and a scale of 0.5, the point (1200, 800)
    // becomes (100, 50).
    const auto inImage = [&](QPointF p) {
        return photo::Point{(p.x() - decoded.region.x()) * decoded.scale,
                            (p.y() - decoded.region.y()) * decoded.scale};
    };
    clock.restart();
    job.result = photo::read(view, inImage(from), inImage(to), parameters, photo::paintModel());
    job.readMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    job.decoded = true;
    if (keepImage && image && origin) {
        *image = pixels;
        *origin = decoded.region.topLeft();
    }
}

// Spreads the jobs over the threads and returns when they are done. Results are stored in the job
// itself, so the order of the list, and with it the printed figures, does not depend on which
// thread was faster.
void runAll(std::vector<Job>& jobs, const photo::Parameters& parameters, unsigned threads)
{
    // The one thing the workers write in common. The atomic increment hands out an index once, so
    // no two threads work on the same job and no lock is needed; a slow photo holds up one worker
    // only.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++)
                run(jobs[i], parameters, false);
        });
    // The workers refer to this function's locals and to the caller's list, so they must end
    // before it returns.
    for (std::thread& worker : workers)
        worker.join();
}

// The ends as the window finds them, on the photo decoded whole as it shows it: through a place
// on the body, or with no place at all.
void findEnds(std::vector<Job>& jobs, const std::vector<std::optional<QPointF>>& places,
              unsigned threads)
{
    // The same sharing out as in runAll. The places run parallel to the jobs, so both lists must
    // have the same length.
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> workers;
    for (unsigned t = 0; t < std::max(1u, threads); ++t)
        workers.emplace_back([&] {
            for (std::size_t i = next++; i < jobs.size(); i = next++) {
                Job& job = jobs[i];
                const QString path = job.photo->folder + QLatin1Char('/') + job.photo->file;
                // Decoded whole on purpose: the finder must not profit from a part cut out around
                // the labelled ends.
                const DecodedPhoto whole = decodeSource(PhotoSource::file(path), {}, LongestShown);
                const std::optional<FoundEnds> found =
                    places[i] ? bodyThrough(whole, *places[i]) : partShown(whole);
                // Set before the jobs are read, because run() looks at it first. A lost job keeps
                // its labelled ends, but they are not used any more.
                job.lost = !found;
                if (found) {
                    job.first = {found->first.x(), found->first.y()};
                    job.second = {found->second.x(), found->second.y()};
                }
            }
        });
    for (std::thread& worker : workers)
        worker.join();
}

// Both sides are whole milliohms, so plain equality is exact: a label of 4.7 ohms was rounded to
// 4700 when it was read.
bool isTrue(const photo::Reading& reading, const Labelled& photo)
{
    return reading.milliohms() == photo.milliohms;
}

// Turns a label such as "yellow-violet-red-gold" into colours by comparing with the names of the
// known paints. A name that matches none adds nothing, so the result can be shorter than the
// label.
std::vector<photo::BandColour> labelledColours(const Labelled& photo)
{
    std::vector<photo::BandColour> colours;
    for (const QString& name : photo.bands.split(QLatin1Char('-')))
        for (std::size_t c = 0; c < photo::BandColourCount; ++c)
            if (photo::englishName(photo::paintAt(c)) == name.toStdString())
                colours.push_back(photo::paintAt(c));
    return colours;
}

// Plain counts rather than percentages, so that several runs can be added up before they are
// divided.
struct Tally {
    int photos = 0, top1 = 0, top3 = 0, count = 0;
};

struct Figures {
    std::map<std::string, Tally> by; // "all", "4 bands", "body beige", ...
    // The entry where both names agree holds the bands read right; the others show what a colour
    // was mistaken for.
    std::map<std::string, std::map<std::string, int>> colours; // true -> read -> times
    // Each first reading's confidence at the evidence's power of the reader's parameters,
    // and whether it is right; the photo's series.
    std::vector<std::tuple<double, bool, QString>> calibration;
    // For the power fitted anew: each photo's readings' shares at the power of 1, and which
    // is right.
    std::vector<std::pair<std::vector<double>, int>> shares;
};

// Sums up one pass over the photos. `calibration` and `shares` get one entry in the same step,
// only for jobs with at least one reading, so an index means the same photo in both; the grouping
// by series in main counts on that condition.
Figures tally(const std::vector<Job>& jobs)
{
    Figures figures;
    for (const Job& job : jobs) {
        if (!job.decoded)
            continue;
        const Labelled& photo = *job.photo;
        const auto& readings = job.result.readings;
        bool top1 = false, top3 = false;
        for (std::size_t i = 0; i < readings.size() && i < 3; ++i)
            if (isTrue(readings[i], photo)) {
                // The true value in second place gives top-3 but not top-1; in first place it
                // gives both.
                top3 = true;
                top1 = top1 || i == 0;
            }
        // Judged on the first reading alone, like top-1. A photo without readings counts as wrong.
        const bool countRight = !readings.empty() && readings.front().bandCount == photo.bandCount;
        for (const std::string& key :
             {std::string("all"), std::to_string(photo.bandCount) + " bands",
              "body " + photo.body.toStdString()}) {
            Tally& t = figures.by[key];
            ++t.photos;
            t.top1 += top1;
            t.top3 += top3;
            t.count += countRight;
        }
        // With a different number of bands the positions would not correspond, and a missed band
        // would look like a string of wrong colours.
        if (countRight) {
            const auto truth = labelledColours(photo);
            const auto& read = readings.front().colours;
            for (std::size_t i = 0; i < truth.size() && i < read.size(); ++i)
                ++figures.colours[std::string(photo::englishName(truth[i]))]
                                 [std::string(photo::englishName(read[i]))];
        }
        if (!readings.empty()) {
            figures.calibration.emplace_back(readings.front().confidence, top1, photo.series);
            std::vector<double> raw;
            // The place of the true value among the readings, the first match if several have it.
            // 0 means the first reading is right; -1 means the value was not proposed.
            int right = -1;
            for (std::size_t i = 0; i < readings.size(); ++i) {
                raw.push_back(readings[i].confidence);
                if (isTrue(readings[i], photo) && right < 0)
                    right = static_cast<int>(i);
            }
            figures.shares.emplace_back(std::move(raw), right);
        }
    }
    return figures;
}

// The expected calibration error over ten bins of confidence.
double calibrationError(const std::vector<std::pair<double, bool>>& readings, bool print)
{
    // Sums the bins' gaps between confidence and success, weighted by their share of the readings.
    // The sums can be compared without averaging: with 10 readings in all, 4 of them in a bin,
    // confidences adding up to 3.4 and 3 right, the bin adds |3.4 - 3| / 10 = 0.04. An empty list
    // gives 0.
    double error = 0;
    for (int bin = 0; bin < 10; ++bin) {
        double confidence = 0, right = 0;
        int n = 0;
        // Bins include their lower bound and not the upper, except the last, which also takes a
        // confidence of exactly 1.
        for (const auto& [c, ok] : readings)
            if (c >= bin / 10.0 && (c < (bin + 1) / 10.0 || (bin == 9 && c <= 1.0))) {
                confidence += c;
                right += ok ? 1 : 0;
                ++n;
            }
        if (n == 0)
            continue;
        error += std::abs(confidence - right) / static_cast<double>(readings.size());
        if (print)
            std::printf("    confidence %.1f to %.1f: %4d first readings, %.0f %% confident, "
                        "%.0f %% right\n",
                        bin / 10.0, (bin + 1) / 10.0, n, 100 * confidence / n, 100 * right / n);
    }
    return error;
}

// The first reading's confidence with the shares raised to `power`.
double firstAt(const std::vector<double>& shares, double power)
{
    // Raises the shares to the power and scales them to add up to 1 again. For 0.6, 0.3 and 0.1 a
    // power of 2 gives 0.36 / 0.46, about 0.78: powers above 1 sharpen the first reading, those
    // below 1 flatten it. The list must not be empty, which tally() ensures.
    double sum = 0;
    for (const double s : shares)
        sum += std::pow(s, power);
    return sum > 0 ? std::pow(shares.front(), power) / sum : 0;
}

// The power that makes the first readings' confidences likeliest (the log-likelihood of
// their being right or wrong).
double fittedPower(const std::vector<std::pair<std::vector<double>, int>>& shares)
{
    // A plain search over a grid in steps of 0.05, with no need for a derivative. Equal
    // likelihoods keep the smaller power. Given no photos, the likelihood is 0 throughout and the
    // first power tried, 0.5, is returned.
    double best = 1, bestLikelihood = -1e300;
    for (double power = 0.5; power <= 4.0; power += 0.05) {
        double likelihood = 0;
        for (const auto& [s, right] : shares) {
            // Kept off 0 and 1 because the logarithm of 0 is minus infinity: one photo that was
            // certain and wrong would then rule out a power whatever the others say. So it costs
            // about 13.8 at most.
            const double c = std::clamp(firstAt(s, power), 1e-6, 1 - 1e-6);
            // Only place 0 counts as right. A true value further down and one not proposed at all
            // weigh the same, since the confidence is a statement about the first reading.
            likelihood += right == 0 ? std::log(c) : std::log(1 - c);
        }
        if (likelihood > bestLikelihood) {
            bestLikelihood = likelihood;
            best = power;
        }
    }
    return best;
}

void printTallies(const char* title, const Figures& figures)
{
    // The title is passed as an argument and not as the format, so it may contain a bare percent
    // sign, as the one for the moved ends does. Rows follow the map's order, which puts the band
    // counts before "all" and the bodies.
    std::printf("%s\n", title);
    std::printf("  %-22s %7s %7s %7s %11s\n", "", "photos", "top-1", "top-3", "band count");
    for (const auto& [name, t] : figures.by)
        std::printf("  %-22s %7d %6.1f%% %6.1f%% %10.1f%%\n", name.c_str(), t.photos,
                    share(t.top1, t.photos), share(t.top3, t.photos), share(t.count, t.photos));
}

// Serves the comparisons in main, where the pass with labelled ends is the baseline. Without a
// counted photo it is 0.
double top1Of(const Figures& figures)
{
    const auto it = figures.by.find("all");
    return it == figures.by.end() ? 0 : share(it->second.top1, it->second.photos);
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    QStringList folders;
    bool verbose = false, explain = false, changes = true, finders = true;
    int moves = 1;
    // The library may answer 0 where it cannot tell the number of cores.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    QString only, pictures;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        // An option that needs a value matches only when one follows. As the last argument,
        // "--moves" falls through to the branch for unknown options and prints the usage, which is
        // why that branch stands after the known ones.
        const bool more = i + 1 < arguments.size();
        if (a == QLatin1String("--verbose"))
            verbose = true;
        else if (a == QLatin1String("--explain"))
            explain = verbose = true;
        else if (a == QLatin1String("--no-changes"))
            changes = false;
        else if (a == QLatin1String("--no-finders"))
            finders = false;
        else if (a == QLatin1String("--moves") && more)
            moves = arguments[++i].toInt();
        else if (a == QLatin1String("--threads") && more)
            threads = static_cast<unsigned>(std::max(1, arguments[++i].toInt()));
        else if (a == QLatin1String("--only") && more)
            only = arguments[++i];
        else if (a == QLatin1String("--pictures") && more)
            pictures = arguments[++i];
        else if (a.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "usage: photo_bench FOLDER... [--moves N] [--no-changes] "
                                 "[--no-finders] [--threads N] [--verbose] [--explain] [--only NAME] "
                                 "[--pictures FOLDER]\n");
            return 2;
        } else
            folders << a;
    }
    // Filled completely before the first job is made: the jobs point into this list, and growing
    // it later could move its elements.
    std::vector<Labelled> photos;
    for (const QString& folder : folders) {
        const std::vector<Labelled> labelled = bench::readLabelled(folder);
        if (labelled.empty()) {
            std::fprintf(stderr, "photo_bench: no labels.csv in %s\n", qPrintable(folder));
            return 2;
        }
        for (const Labelled& photo : labelled)
            if (only.isEmpty() || photo.file.contains(only))
                photos.push_back(photo);
    }
    // Reached when no folder was given, and when --only matches no file.
    if (photos.empty()) {
        std::fprintf(stderr, "photo_bench: no photos\n");
        return 2;
    }
    photo::Parameters parameters;
    // The shares at the power of 1, for the calibration fitted with series held out.
    photo::Parameters plain = parameters;
    plain.result.evidencePower = 1;

    // Makes one fresh job per photo, in the order of `photos`. The generator is drawn from only
    // when the ends are to be moved, so passes without moves do not disturb the random sequence.
    const auto jobsFor = [&](const QString& change, bool move, std::mt19937& random) {
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        std::vector<Job> jobs;
        for (const Labelled& photo : photos) {
            Job job;
            job.photo = &photo;
            job.first = photo.first;
            job.second = photo.second;
            job.change = change;
            if (move) {
                // The length and direction come from the labelled ends and are fixed before either
                // end is moved, so the second end's move does not depend on the first's.
                const double length =
                    std::hypot(photo.second.x - photo.first.x, photo.second.y - photo.first.y);
                const double ux = (photo.second.x - photo.first.x) / length;
                const double uy = (photo.second.y - photo.first.y) / length;
                for (photo::Point* end : {&job.first, &job.second}) {
                    // Along and across are drawn separately, and (-uy, ux) is the direction
                    // across. On a body 200 pixels long an end moves by up to 10 along and 6
                    // across, and as the ends move independently the line tilts too.
                    const double a = 0.05 * length * unit(random);
                    const double c = 0.03 * length * unit(random);
                    end->x += ux * a - uy * c;
                    end->y += uy * a + ux * c;
                }
            }
            jobs.push_back(job);
        }
        return jobs;
    };

    // One generator serves the moves and then the clicks, in that order. The same folders and
    // options repeat the same figures, but another number of moves also changes where the clicks
    // fall.
    std::mt19937 random(20261218);
    std::vector<Job> labelled = jobsFor({}, false, random);
    runAll(labelled, parameters, threads);
    const Figures figures = tally(labelled);
    if (verbose || !pictures.isEmpty())
        for (Job& job : labelled) {
            const Labelled& photo = *job.photo;
            if (!job.decoded) {
                std::printf("%s: %s\n", qPrintable(photo.file), qPrintable(job.problem));
                continue;
            }
            const auto& readings = job.result.readings;
            const bool top1 = !readings.empty() && isTrue(readings.front(), photo);
            bool top3 = false;
            for (std::size_t i = 0; i < readings.size() && i < 3; ++i)
                top3 = top3 || isTrue(readings[i], photo);
            if (verbose) {
                std::printf("%-34s %-32s %s", qPrintable(photo.file), qPrintable(photo.bands),
                            top1   ? "top-1"
                            : top3 ? "top-3"
                                   : "MISS ");
                for (std::size_t i = 0; i < readings.size() && i < 3; ++i) {
                    std::string colours;
                    for (const photo::BandColour c : readings[i].colours)
                        colours += std::string(photo::englishName(c)).substr(0, 3) + ' ';
                    std::printf(" | %g %s%.2f", double(readings[i].milliohms()) / 1000,
                                colours.c_str(), readings[i].confidence);
                }
                // Where the true value was proposed but not among the three shown, its place tells
                // a wrong ranking from a value never considered.
                for (std::size_t i = 3; i < readings.size(); ++i)
                    if (isTrue(readings[i], photo))
                        std::printf(" | true value %zu of %zu", i + 1, readings.size());
                std::printf("\n");
            }
            if (explain)
                for (const std::string& line : photo::describe(job.result.record))
                    std::printf("    %s\n", line.c_str());
            if (!pictures.isEmpty()) {
                QImage image;
                QPoint origin;
                // Read a second time, because runAll keeps no images. Working on a copy leaves the
                // first result and its times as they were.
                Job again = job;
                run(again, parameters, true, &image, &origin);
                drawFindings(image, origin, photo, again.result.record, pictures);
            }
        }
    printTallies("Ends as labelled:", figures);

    // Each colour read right where the band count is.
    std::printf("Colours of the first readings whose band count is right:\n");
    // Added up over the colours and used again for the goal at the end, so a colour weighs by how
    // many bands have it.
    int right = 0, all = 0;
    for (const auto& [truth, read] : figures.colours) {
        int n = 0;
        for (const auto& [as, times] : read)
            n += times;
        const auto it = read.find(truth);
        const int ok = it == read.end() ? 0 : it->second;
        right += ok;
        all += n;
        std::printf("  %-7s %5.1f%% of %4d, read as:", truth.c_str(), share(ok, n), n);
        for (const auto& [as, times] : read)
            if (as != truth)
                std::printf(" %s %d", as.c_str(), times);
        std::printf("\n");
    }
    std::printf("  all     %5.1f%% of %4d\n", share(right, all), all);

    // Calibration, at the reader's power and fitted anew with each series held out.
    std::vector<std::pair<double, bool>> asRead;
    for (const auto& [confidence, ok, series] : figures.calibration)
        asRead.emplace_back(confidence, ok);
    std::printf("Calibration of the first reading's confidence (power %.2f):\n",
                parameters.result.evidencePower);
    const double error = calibrationError(asRead, true);
    std::printf("  expected calibration error %.3f\n", error);
    // The same photos with the same ends, read again at an evidence power of 1. The shares then
    // come out unsharpened, and firstAt can apply whatever power is being tried without another
    // reading.
    std::vector<Job> plainJobs = labelled;
    runAll(plainJobs, plain, threads);
    const Figures plainFigures = tally(plainJobs);
    std::map<QString, std::vector<std::size_t>> bySeries;
    {
        // Counts only the jobs that tally() gave an entry in `shares`, so k is the index there. If
        // the two conditions differed, photos would land in the wrong series.
        std::size_t k = 0;
        for (const Job& job : plainJobs)
            if (job.decoded && !job.result.readings.empty())
                bySeries[job.photo->series].push_back(k++);
    }
    std::vector<std::pair<double, bool>> heldOut;
    // Photos of one series resemble each other, so a power fitted on some of them would look too
    // good on the rest. Each series is therefore judged with a power fitted on the other series
    // only.
    for (const auto& [series, members] : bySeries) {
        std::vector<std::pair<std::vector<double>, int>> rest;
        std::vector<bool> in(plainFigures.shares.size(), false);
        for (const std::size_t m : members)
            in[m] = true;
        for (std::size_t k = 0; k < plainFigures.shares.size(); ++k)
            if (!in[k])
                rest.push_back(plainFigures.shares[k]);
        const double power = fittedPower(rest);
        for (const std::size_t m : members)
            heldOut.emplace_back(firstAt(plainFigures.shares[m].first, power),
                                 plainFigures.shares[m].second == 0);
    }
    std::printf("  fitted power on all photos %.2f; with each of %zu series held out, the error "
                "on it %.3f\n",
                fittedPower(plainFigures.shares), bySeries.size(),
                calibrationError(heldOut, false));
    int sure = 0, sureRight = 0;
    for (const auto& [confidence, ok] : asRead)
        if (confidence >= photo::SureConfidence) {
            ++sure;
            sureRight += ok;
        }
    std::printf("  first readings at %.2f or more (sure): %d of %zu, right %.1f%%\n",
                photo::SureConfidence, sure, asRead.size(), share(sureRight, sure));

    // NaN where not measured.
    double lostToMoves = std::nan("");
    if (moves > 0) {
        // Only the counts are carried over from each run, not the colours or the calibration.
        // Adding counts makes the percentages an average over the runs, and `photos` becomes the
        // number of photos times the number of moves.
        Figures moved;
        for (int m = 0; m < moves; ++m) {
            std::vector<Job> jobs = jobsFor({}, true, random);
            runAll(jobs, parameters, threads);
            const Figures f = tally(jobs);
            for (const auto& [key, t] : f.by) {
                Tally& sum = moved.by[key];
                sum.photos += t.photos;
                sum.top1 += t.top1;
                sum.top3 += t.top3;
                sum.count += t.count;
            }
        }
        printTallies("Ends moved at random (5 % along, 3 % across; seed 20261218):", moved);
        // Positive where moving the ends does harm: 80 % with labelled ends and 77.5 % with moved
        // ones are 2.5 points lost.
        lostToMoves = top1Of(figures) - top1Of(moved);
    }

    // The ends found as the window finds them: one click on the middle half of the body, across
    // it up to 3 % of its length off the labelled line; or none.
    double lostToClick = std::nan(""), lostToNothing = std::nan("");
    if (finders) {
        std::uniform_real_distribution<double> unit(-1.0, 1.0);
        for (const bool click : {true, false}) {
            std::vector<Job> jobs = jobsFor({}, false, random);
            std::vector<std::optional<QPointF>> places;
            for (const Job& job : jobs) {
                if (!click) {
                    // An empty place makes findEnds look for the part without any hint.
                    places.emplace_back();
                    continue;
                }
                const photo::Point a = job.first, b = job.second;
                // `along` falls between 0.25 and 0.75, the middle half. Both are shares of the
                // length, as they multiply the full vector from a to b and its quarter turn: from
                // (0, 0) to (200, 0), 0.5 and 0.03 give the click (100, 6).
                const double along = 0.5 + 0.25 * unit(random), across = 0.03 * unit(random);
                places.emplace_back(QPointF(a.x + along * (b.x - a.x) - across * (b.y - a.y),
                                            a.y + along * (b.y - a.y) + across * (b.x - a.x)));
            }
            // The finding must come first: it replaces the labelled ends and marks the lost jobs,
            // and the reading uses both.
            findEnds(jobs, places, threads);
            runAll(jobs, parameters, threads);
            const Figures f = tally(jobs);
            const auto lost = std::count_if(jobs.begin(), jobs.end(),
                                            [](const Job& job) { return job.lost; });
            printTallies(click ? "Ends found from one click on the middle half of the body:"
                               : "Ends found with no click (the part the photo shows):",
                         f);
            std::printf("  no body found on %td photos\n", lost);
            (click ? lostToClick : lostToNothing) = top1Of(figures) - top1Of(f);
        }
        std::printf("Top-1 points lost to the ends found: from one click %+.1f, from nothing "
                    "%+.1f\n",
                    lostToClick, lostToNothing);
    }

    double worstChange = std::nan("");
    if (changes) {
        // A maximum that started from NaN would stay NaN. Starting from 0 also means that changes
        // which all improve the reading report no loss.
        worstChange = 0;
        std::printf("Camera changes (top-1 / top-3, band count, and the top-1 points lost):\n");
        for (const Change& change : Changes) {
            std::vector<Job> jobs = jobsFor(QString::fromLatin1(change.name), false, random);
            runAll(jobs, parameters, threads);
            const Figures f = tally(jobs);
            const Tally& t = f.by.at("all");
            const double lost = top1Of(figures) - top1Of(f);
            worstChange = std::max(worstChange, lost);
            std::printf("  %-28s %5.1f%% / %5.1f%%  count %5.1f%%  lost %+5.1f\n", change.what,
                        share(t.top1, t.photos), share(t.top3, t.photos), share(t.count, t.photos),
                        lost);
        }
    }

    // Times, one photo at a time.
    std::vector<double> decodeTimes, readTimes;
    {
        std::vector<Job> timed;
        // Thins a large set evenly over the folders: 1000 photos give a step of 5 and 200 timings,
        // while 399 still give a step of 1.
        const std::size_t step = std::max<std::size_t>(1, labelled.size() / 200);
        for (std::size_t i = 0; i < labelled.size(); i += step)
            timed.push_back(labelled[i]);
        // One thread, so that the readings do not compete for cores and memory. This overwrites
        // the times copied from the parallel pass, which would be too long.
        runAll(timed, parameters, 1);
        for (const Job& job : timed)
            if (job.decoded) {
                decodeTimes.push_back(job.decodeMs);
                readTimes.push_back(job.readMs);
            }
    }
    std::printf("Time per photo, one at a time over %zu photos: decoding %.1f ms median, reading "
                "%.1f ms median, %.1f ms at most\n",
                readTimes.size(), median(decodeTimes), median(readTimes),
                readTimes.empty() ? 0.0 : *std::max_element(readTimes.begin(), readTimes.end()));

    // The goals, each met or short.
    const auto rate = [&figures](const char* key, int Tally::*part) {
        const auto it = figures.by.find(key);
        return it == figures.by.end() ? 0.0 : share(it->second.*part, it->second.photos);
    };
    struct Goal {
        const char* what;
        double value;
        double goal;
        // Which way the comparison goes: true for errors, losses and times, false for rates.
        bool atMost;
    };
    const Goal goals[] = {
        {"top-1 (%)", rate("all", &Tally::top1), 75, false},
        {"top-3 (%)", rate("all", &Tally::top3), 90, false},
        {"top-1, 5-band parts (%)", rate("5 bands", &Tally::top1), 60, false},
        {"band count right (%)", rate("all", &Tally::count), 95, false},
        {"band colours right (%)", share(right, all), 93, false},
        {"calibration error", error, 0.10, true},
        {"top-1 lost to a camera change (points)", worstChange, 5, true},
        {"top-1 lost to moved ends (points)", lostToMoves, 5, true},
        {"top-1 lost to ends from one click (points)", lostToClick, 5, true},
        {"reading, median (ms)", median(readTimes), 30, true},
    };
    std::printf("Goals:\n");
    for (const Goal& goal : goals) {
        // Tested before comparing, because a comparison with NaN is false and a step switched off
        // by an option would be printed as short.
        if (std::isnan(goal.value)) {
            std::printf("  %-40s %7s  %s %6.2f  not measured\n", goal.what, "-",
                        goal.atMost ? "<=" : ">=", goal.goal);
            continue;
        }
        const bool met = goal.atMost ? goal.value <= goal.goal : goal.value >= goal.goal;
        std::printf("  %-40s %7.2f  %s %6.2f  %s\n", goal.what, goal.value,
                    goal.atMost ? "<=" : ">=", goal.goal, met ? "met" : "short");
    }
    // The goals are only printed: a run that falls short still ends with 0, and 2 is kept for
    // wrong usage or missing photos.
    return 0;
}
