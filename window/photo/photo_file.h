// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Photos read safely: any file may be given, a decompression bomb, a truncated JPEG, an SVG,
// a FIFO. Only the raster formats of photos are decoded (photo_formats.h), each by the decoder
// of its format alone; a photo is decoded only as large as it is needed (its region around a
// resistor at full size, the whole of it no larger than a screen shows it), only once what its
// decoder will hold and do is known to be within bounds, and never written anywhere. What the
// decoders say while they decode (libjpeg's warnings of damaged data) becomes the verdict,
// never a line of its own.

#include "photo_formats.h"
#include "photo_source.h"
#include "text.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace tintavel {

struct DecodedPhoto {
    std::optional<QImage> image; // 8-bit RGB, its EXIF orientation applied
    QSize shownSize;             // the whole photo's, as shown
    QRect region;                // the part decoded, in the photo's pixels as shown
    // Decoded pixels per photo pixel, across and down (a part one pixel wide keeps its width
    // whatever its height is scaled to), and along its longer side.
    double scaleX = 1;
    double scaleY = 1;
    double scale = 1;
    PhotoProblem kind = PhotoProblem::None;
    Text why;        // where there is no image (none where the decode was called off)
    QString problem; // the same in the user's language, one line (decodePhoto only)

    // A point of the photo in the part's pixels, and back.
    QPointF inPart(QPointF photo) const;
    QPointF inPhoto(QPointF part) const;
};

// Whether a decode is still wanted: once not, it ends as soon as its decoder reads again.
using StillWanted = std::function<bool()>;

// What a photo is before it is decoded: its size as shown, or why it cannot be read.
struct ProbedPhoto {
    QSize shownSize;
    PhotoProblem kind = PhotoProblem::None;
    Text why;
    QString problem;
};
ProbedPhoto probePhoto(const PhotoSource& source);
ProbedPhoto probePhoto(const QString& path);

// Decodes the part `region` of a photo (in its pixels as shown; empty for the whole), scaled
// down so that its longest side is at most `longestSide` (0: no limit), or to `scale` of its
// pixels. Safe on any thread: the texts are left to whoever shows them (`why`).
DecodedPhoto decodeSource(const PhotoSource& source, const QRect& region, int longestSide,
                          const StillWanted& wanted = {});
DecodedPhoto decodeSourceAt(const PhotoSource& source, const QRect& region, double scale,
                            const StillWanted& wanted = {});
// The same, its problem in the user's language.
DecodedPhoto decodePhoto(const QString& path, const QRect& region, int longestSide = 0);

// What a decoder's message, filed by Qt under `category`, tells of the photo it decodes (None:
// nothing, a colour profile badly cut, a note of the decoder's).
PhotoProblem problemToldBy(QByteArrayView category, const QString& words);

// Why a photo cannot be read, naming the file if it is one (and its format where only a
// variant of it is refused).
Text problemText(PhotoProblem kind, const PhotoSource& source, std::string_view format = {});

// The file chooser's filters for the photos that can be read: all of them ("Photos (*.jpg
// *.png …)"), then each format's ("JPEG (*.jpg *.jpeg *.jpe *.jfif)").
QStringList photoFilesFilters();

// The same for an image already decoded: its part, scaled, in 8-bit RGB.
DecodedPhoto fromImage(const QImage& image, const QRect& region, int longestSide = 0);
DecodedPhoto fromImageAt(const QImage& image, const QRect& region, double scale);

} // namespace tintavel
