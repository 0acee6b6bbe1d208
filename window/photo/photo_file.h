// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Photos read safely: any file may be given, a decompression bomb, a truncated JPEG, no image
// at all. Qt's own image formats decode them; a photo is decoded only as large as it is
// needed (its region around a resistor at full size, the whole of it no larger than a
// screen shows it), and never written anywhere.

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <optional>

namespace tintavel {

// Why a photo cannot be read.
enum class PhotoProblem { None, Missing, Unreadable, NotAnImage, Truncated, TooLarge };

struct DecodedPhoto {
    std::optional<QImage> image; // 8-bit RGB, its EXIF orientation applied
    QSize shownSize;             // the whole photo's, as shown
    QRect region;                // the part decoded, in the photo's pixels as shown
    double scale = 1;            // decoded pixels per photo pixel
    PhotoProblem kind = PhotoProblem::None;
    QString problem; // one line, in the user's language, where there is no image
};

// The most pixels a photo may claim (a 24-megapixel photo is well within it), and the most
// memory one image may take while it is decoded: beyond, it is refused as too large.
inline constexpr qint64 MostPhotoPixels = 400'000'000;
inline constexpr int PhotoAllocationMegabytes = 256;

// What a photo is before it is decoded: its size as shown, or why it cannot be read.
struct ProbedPhoto {
    QSize shownSize;
    PhotoProblem kind = PhotoProblem::None;
    QString problem;
};
ProbedPhoto probePhoto(const QString& path);

// Decodes the photo at `path`: the part `region` of it (in its pixels as shown; empty for the
// whole), scaled down so that its longest side is at most `longestSide` (0: no limit).
DecodedPhoto decodePhoto(const QString& path, const QRect& region, int longestSide = 0);

// The file chooser's filter for the photos that can be read: "Photos (*.jpg *.png …)".
QString photoFilesFilter();

// The same for an image already in memory (a paste): its part, scaled, in 8-bit RGB.
DecodedPhoto fromImage(const QImage& image, const QRect& region, int longestSide = 0);

} // namespace tintavel
