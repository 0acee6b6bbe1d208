// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The formats a photo may come in, as data: each with how its bytes are recognised (by what
// they hold, never by the file's name) and what its decoder will hold and do before it starts,
// read from the file's own structure. Nothing else reaches a decoder: an SVG, a PDF, any
// format Qt would otherwise guess is refused as no photo.

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <span>
#include <string_view>
#include <vector>

class QIODevice;

namespace tintavel {

// The bounds of every decode, checked before it starts. The memory is all the decoder and the
// steps after it hold at once (its image, its own buffers, the part cut out, scaled, turned and
// converted); the data is what the decoder reads, up to the image's end; the work bounds the
// time where the decoder passes over more than its pixels (a JPEG's scans, a PNG's compressed
// text, a GIF's codes).
inline constexpr qint64 MostPhotoPixels = 400'000'000;
inline constexpr int PhotoAllocationMegabytes = 256;
inline constexpr qint64 MostDecodeBytes = qint64(PhotoAllocationMegabytes) << 20;
inline constexpr qint64 MostPhotoDataBytes = qint64(128) << 20;

// What a photo's own structure says before any decoder sees it.
struct Survey {
    enum class Verdict {
        Sound,
        Truncated,   // the file ends before the image does
        Corrupt,     // its structure is broken
        Unsupported, // a variant no decoder here reads (a 12-bit, lossless or arithmetic JPEG)
        TooCostly,   // beyond the bound of the decoder's work
        TooLarge,    // beyond the memory its decoder may take
    };
    Verdict verdict = Verdict::Sound;
    QSize size;                // as stored, where the header says it
    int bytesPerPixel = 0;     // of the decoder's image where Qt does not say it (0: Qt says)
    qint64 heldBytes = 0;      // what the decoder holds beside its image
    qint64 dataBytes = 0;      // what it reads
    bool decodesParts = false; // whether it decodes a part alone, at a scale (JPEG)
};

// What a decoder of the program's own makes of a whole file: its image, upright, in 8-bit RGB,
// or why none.
struct OwnDecoded {
    QImage image;
    Survey::Verdict verdict = Survey::Verdict::Sound;
};

struct PhotoFormat {
    std::string_view name; // as the user is told it ("JPEG")
    QByteArray qtFormat;   // the decoder Qt is told to use ("jpeg"), where Qt's decodes it
    QStringList suffixes;  // for the file chooser ("jpg", "jpeg")
    QStringList mimeTypes; // as a paste or a drop offers it ("image/jpeg")
    bool (*recognises)(QByteArrayView head);
    Survey (*survey)(QIODevice& device);
    // Where Qt has no decoder for it: the program's own, and whether this system has it.
    OwnDecoded (*decode)(QIODevice& device) = nullptr;
    bool (*available)() = nullptr;
};

// Every photo format, whether or not this system has its decoder.
std::span<const PhotoFormat> photoFormats();
// Those this system can decode (Qt's plugin for WebP and TIFF may be missing, or libheif's
// codec for AVIF), and whether it decodes one.
std::vector<const PhotoFormat*> decodableFormats();
bool isDecodable(const PhotoFormat& format);
// The format of a photo from its first bytes (PhotoHeadBytes of them, or all it has), or none.
const PhotoFormat* formatOf(QByteArrayView head);
inline constexpr qsizetype PhotoHeadBytes = 32;

} // namespace tintavel
