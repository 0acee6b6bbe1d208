// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_reading.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace tintavel {
namespace {

// Around the body, as far as the reader looks for its outline and its caps.
constexpr double Surroundings = 0.6;

int longestSideFor(const QRect& region, QPointF first, QPointF second)
{
    const double length = QLineF(first, second).length();
    if (length <= LongestBodyRead)
        return 0;
    const double scale = LongestBodyRead / length;
    return static_cast<int>(std::ceil(std::max(region.width(), region.height()) * scale));
}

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

DecodedPhoto decodeAround(const QString& path, QPointF first, QPointF second)
{
    const QRect region = regionAround(first, second);
    return decodePhoto(path, region, longestSideFor(region, first, second));
}

PhotoReading readPhotoFile(const QString& path, QPointF first, QPointF second)
{
    return readDecoded(decodeAround(path, first, second), first, second);
}

PhotoReading readPhotoImage(const QImage& image, QPointF first, QPointF second)
{
    const QRect region = regionAround(first, second);
    return readDecoded(fromImage(image, region, longestSideFor(region, first, second)), first,
                       second);
}

} // namespace tintavel
