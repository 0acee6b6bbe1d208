// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_reading.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace tintavel {
namespace {

// Around the body, as far as the reader looks for its outline and its caps.
constexpr double Surroundings = 0.6;

// The scale a body is read at: its own pixels, or fewer where it is longer than needed.
double readingScale(QPointF first, QPointF second)
{
    const double length = QLineF(first, second).length();
    return length <= LongestBodyRead ? 1.0 : LongestBodyRead / length;
}

int longestSideFor(const QRect& region, QPointF first, QPointF second)
{
    const double scale = readingScale(first, second);
    if (scale >= 1)
        return 0;
    return static_cast<int>(std::ceil(std::max(region.width(), region.height()) * scale));
}

QRect regionWithSlack(QPointF first, QPointF second, double slack)
{
    const int more = static_cast<int>(std::ceil(slack * QLineF(first, second).length()));
    return regionAround(first, second).adjusted(-more, -more, more, more);
}

// A scale read again may differ from the one needed by this share.
constexpr double ScaleTolerance = 0.1;

} // namespace

PhotoReading readDecoded(const DecodedPhoto& decoded, QPointF first, QPointF second)
{
    PhotoReading reading;
    if (!decoded.image) {
        reading.kind = decoded.kind;
        reading.problem = decoded.problem;
        return reading;
    }
    const QImage& image = *decoded.image;
    const auto inImage = [&](QPointF p) {
        return photo::Point{(p.x() - decoded.region.x()) * decoded.scale,
                            (p.y() - decoded.region.y()) * decoded.scale};
    };
    const photo::Pixels pixels{image.width(), image.height(),
                               static_cast<std::size_t>(image.bytesPerLine()), image.constBits()};
    reading.result = photo::read(pixels, inImage(first), inImage(second));
    // The body's length in the photo's pixels.
    reading.result.bodyLength =
        static_cast<int>(std::lround(reading.result.bodyLength / decoded.scale));
    return reading;
}

QRect regionAround(QPointF first, QPointF second)
{
    const double length = QLineF(first, second).length();
    const double margin = Surroundings * length + 4;
    return QRectF(first, second)
        .normalized()
        .adjusted(-margin, -margin, margin, margin)
        .toAlignedRect();
}

DecodedPhoto decodeAround(const QString& path, QPointF first, QPointF second, double slack)
{
    const QRect region = regionWithSlack(first, second, slack);
    return decodePhoto(path, region, longestSideFor(region, first, second));
}

DecodedPhoto around(const QImage& image, QPointF first, QPointF second, double slack)
{
    const QRect region = regionWithSlack(first, second, slack);
    return fromImage(image, region, longestSideFor(region, first, second));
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
