// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_reading.h"

#include "language.h"
#include "translatable.h"

#include "photo_finder.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace tintavel {
namespace {

//: Under the photo, where the reader is unsure of its best reading: %1 the number of the band
//: it is least sure of ("3"), in the reading's order.
constexpr Marked CheckBand = TINTAVEL_TR("Lecture incertaine : vérifiez l'anneau %1");
//: The same where it is unsure of how many bands the part has.
constexpr Marked CheckCount = TINTAVEL_TR("Lecture incertaine : vérifiez le nombre d'anneaux");
//: The same where it is unsure of the bands, but of no one in particular.
constexpr Marked CheckBands = TINTAVEL_TR("Lecture incertaine : vérifiez les anneaux");

// Around the body, as far as the reader looks for its outline and its caps.
constexpr double Surroundings = 0.6;

// An end as far out as the part around it can still be written in whole pixels; one that is
// no number at all at the origin (the reader refuses it, with no more than a pixel decoded).
constexpr double Furthest = 4e8;
QPointF bounded(QPointF end)
{
    const auto one = [](double v) {
        return std::isfinite(v) ? std::clamp(v, -Furthest, Furthest) : 0.0;
    };
    return {one(end.x()), one(end.y())};
}

// The scale a body is read at: its own pixels, or fewer where it is longer than needed.
double readingScale(QPointF first, QPointF second)
{
    const double length = QLineF(bounded(first), bounded(second)).length();
    return length <= LongestBodyRead ? 1.0 : LongestBodyRead / length;
}

QRect regionWithSlack(QPointF first, QPointF second, double slack)
{
    const double length = QLineF(bounded(first), bounded(second)).length();
    const int more = static_cast<int>(std::ceil(std::clamp(slack, 0.0, 0.5) * length));
    return regionAround(first, second).adjusted(-more, -more, more, more);
}

// A scale read again may differ from the one needed by this share.
constexpr double ScaleTolerance = 0.1;

photo::Pixels pixelsOf(const QImage& image)
{
    return {image.width(), image.height(), static_cast<std::size_t>(image.bytesPerLine()),
            image.constBits()};
}

FoundEnds endsOf(const DecodedPhoto& whole, const photo::Axis& axis, double confidence)
{
    return {whole.inPhoto({axis.from.x, axis.from.y}), whole.inPhoto({axis.to.x, axis.to.y}),
            axis.halfWidth / whole.scale, confidence};
}

} // namespace

PhotoReading readDecoded(const DecodedPhoto& decoded, QPointF first, QPointF second,
                         const photo::Constraint& constraint)
{
    PhotoReading reading;
    if (!decoded.image) {
        reading.kind = decoded.kind;
        reading.why = decoded.why;
        reading.problem = decoded.problem;
        return reading;
    }
    const QImage& image = *decoded.image;
    const auto inImage = [&](QPointF p) {
        const QPointF in = decoded.inPart(p);
        return photo::Point{in.x(), in.y()};
    };
    reading.result = photo::read(pixelsOf(image), inImage(first), inImage(second), constraint);
    // The body's length and ends in the photo's pixels.
    reading.result.bodyLength =
        static_cast<int>(std::lround(reading.result.bodyLength / decoded.scale));
    const photo::Axis& axis = reading.result.record.axis;
    if (reading.result.failure != photo::Failure::NoBody && axis.length() > 0) {
        reading.ends = std::pair(decoded.inPhoto({axis.from.x, axis.from.y}),
                                 decoded.inPhoto({axis.to.x, axis.to.y}));
        reading.halfWidth = axis.halfWidth / decoded.scale;
    }
    return reading;
}

QRect regionAround(QPointF first, QPointF second)
{
    first = bounded(first);
    second = bounded(second);
    const double length = QLineF(first, second).length();
    const double margin = Surroundings * length + 4;
    return QRectF(first, second)
        .normalized()
        .adjusted(-margin, -margin, margin, margin)
        .toAlignedRect();
}

DecodedPhoto decodeAround(const PhotoSource& source, QPointF first, QPointF second, double slack,
                          const StillWanted& wanted)
{
    return decodeSourceAt(source, regionWithSlack(first, second, slack),
                          readingScale(first, second), wanted);
}

DecodedPhoto decodeAround(const QString& path, QPointF first, QPointF second, double slack)
{
    DecodedPhoto decoded = decodeAround(PhotoSource::file(path), first, second, slack);
    if (!decoded.image)
        decoded.problem = shown(decoded.why);
    return decoded;
}

DecodedPhoto around(const QImage& image, QPointF first, QPointF second, double slack)
{
    return fromImageAt(image, regionWithSlack(first, second, slack), readingScale(first, second));
}

std::optional<FoundEnds> bodyThrough(const DecodedPhoto& whole, QPointF place)
{
    if (!whole.image)
        return std::nullopt;
    const QPointF at = whole.inPart(place);
    if (const auto axis = photo::axisThrough(pixelsOf(*whole.image), {at.x(), at.y()}))
        return endsOf(whole, *axis, 1);
    return std::nullopt;
}

std::optional<FoundEnds> partShown(const DecodedPhoto& whole)
{
    if (!whole.image)
        return std::nullopt;
    if (const auto part = photo::findPart(pixelsOf(*whole.image)))
        return endsOf(whole, part->axis, part->confidence);
    return std::nullopt;
}

std::optional<int> bandToCheck(const photo::Result& result)
{
    if (result.readings.empty() || result.unsure.empty())
        return std::nullopt;
    // The first reading's likeliest way, and the evidence of its set's readings.
    const photo::Reading& first = result.readings.front();
    const std::vector<photo::Hypothesis>& weighed = result.record.search.hypotheses;
    const photo::Hypothesis* best = nullptr;
    for (const photo::Hypothesis& h : weighed)
        if (h.colours == first.colours && h.reversed == first.reversed &&
            (!best || h.weight > best->weight))
            best = &h;
    if (!best)
        return result.unsure.front().band;
    std::optional<int> least;
    double leastShare = 2;
    for (const photo::Doubt& doubt : result.unsure) {
        const auto band = static_cast<std::size_t>(doubt.band - 1);
        double own = 0, all = 0;
        for (const photo::Hypothesis& h : weighed) {
            if (h.set != best->set || band >= h.colours.size())
                continue;
            all += h.weight;
            if (h.colours[band] == doubt.read)
                own += h.weight;
        }
        const double share = all > 0 ? own / all : 1;
        if (share < leastShare) {
            leastShare = share;
            least = doubt.band;
        }
    }
    return least;
}

Text sureness(const photo::Result& result)
{
    if (result.readings.empty() || result.readings.front().confidence >= photo::SureConfidence)
        return {};
    if (const std::optional<int> band = bandToCheck(result))
        return Text(CheckBand, {Text::number(std::to_string(*band))});
    const int count = result.readings.front().bandCount;
    const bool counts =
        std::any_of(result.readings.begin() + 1, result.readings.end(),
                    [count](const photo::Reading& r) { return r.bandCount != count; });
    return counts ? CheckCount : CheckBands;
}

bool holdsReading(const DecodedPhoto& decoded, QPointF first, QPointF second)
{
    if (!decoded.image)
        return false;
    const QRect needed =
        regionAround(first, second).intersected(QRect(QPoint(), decoded.shownSize));
    const double scale = readingScale(first, second);
    return decoded.region.contains(needed) &&
           std::abs(decoded.scale - scale) <= ScaleTolerance * scale;
}

PhotoReading readPhotoFile(const QString& path, QPointF first, QPointF second)
{
    return readDecoded(decodeAround(path, first, second), first, second);
}

PhotoReading readPhotoImage(const QImage& image, QPointF first, QPointF second)
{
    return readDecoded(around(image, first, second), first, second);
}

} // namespace tintavel
