// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A photo read between two ends marked in its pixels: the part around them decoded at full
// size (smaller where the body is larger than the reader needs), then read by the core.

#include "photo_file.h"
#include "photo_reader.h"

#include <QImage>
#include <QPointF>
#include <QString>

#include <optional>
#include <utility>

namespace tintavel {

struct PhotoReading {
    photo::Result result;
    // The body's ends as the reader found them, in the photo's pixels, where it found a body.
    std::optional<std::pair<QPointF, QPointF>> ends;
    double halfWidth = 0;                   // the body's as found, in the photo's pixels
    PhotoProblem kind = PhotoProblem::None; // the photo could not be decoded
    Text why;
    QString problem;       // `why` in the user's language (readPhotoFile only)
    bool notFound = false; // sought through a place, no body found there
};

// The longest a body need be for its bands to be read, in pixels: a larger one is read
// scaled down to it.
inline constexpr int LongestBodyRead = 800;

// The part of a photo the reading decodes around two ends.
QRect regionAround(QPointF first, QPointF second);

PhotoReading readPhotoFile(const QString& path, QPointF first, QPointF second);
PhotoReading readPhotoImage(const QImage& image, QPointF first, QPointF second);

// The two steps of readPhotoFile, for the benchmark to time apart: the part around the ends
// decoded, then read. `slack` widens the part by that share of the body's length, so that ends
// moved a little later are read from it again without decoding the photo anew.
DecodedPhoto decodeAround(const QString& path, QPointF first, QPointF second, double slack = 0);
DecodedPhoto decodeAround(const PhotoSource& source, QPointF first, QPointF second, double slack,
                          const StillWanted& wanted = {});
PhotoReading readDecoded(const DecodedPhoto& decoded, QPointF first, QPointF second,
                         const photo::Constraint& constraint = {});
// The same for an image in memory.
DecodedPhoto around(const QImage& image, QPointF first, QPointF second, double slack = 0);

// The longest side of a photo as the window shows it, and as the body is sought on where no
// ends are marked: a larger photo is read at full size around the ends only.
inline constexpr int LongestShown = 4096;

// A body's ends found where none are marked, and half its width, in the photo's pixels.
struct FoundEnds {
    QPointF first;
    QPointF second;
    double halfWidth = 0;
    double confidence = 1; // how likely it is a resistor's body at all, 0 to 1
};
// The body through a place on it (in the photo's pixels), sought on the photo decoded whole.
std::optional<FoundEnds> bodyThrough(const DecodedPhoto& whole, QPointF place);
// The likeliest resistor's body the whole photo shows.
std::optional<FoundEnds> partShown(const DecodedPhoto& whole);

// The band the user should check on a reading the reader is unsure of: among the bands of the
// first reading it named unsure, the one whose paint takes least of its set's evidence (from 1,
// in the reading's order); none where it named none.
std::optional<int> bandToCheck(const photo::Result& result);

// Whether the reader is sure of its first reading, in words: nothing where it is (its
// confidence at SureConfidence or more), otherwise which band to check ("Lecture incertaine :
// vérifiez l'anneau 3"), or the band count where another reading has another, or the bands.
Text sureness(const photo::Result& result);

// Whether a part decoded holds what a reading between these ends needs, at the scale it needs.
bool holdsReading(const DecodedPhoto& decoded, QPointF first, QPointF second);

} // namespace tintavel
