// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Phone photos in HEIF: HEIC (HEVC-coded, as iPhones and many Android phones save them) and
// AVIF (AV1-coded), decoded by libheif, which Qt has no plugin for here. They are known by the
// brands of their file-type box, surveyed from the boxes of their metadata (the primary image,
// the tiles of a grid, each coded image's own size as its decoder will allocate it, the
// rotation and mirroring libheif applies, where each item's data lies), and decoded upright in
// 8-bit RGB.

#include "photo_formats.h"

#include <QByteArrayView>

class QIODevice;

namespace tintavel {

enum class HeifCoding { Hevc, Av1 };

// Whether the first bytes of a file say it is a HEIF of that coding.
bool isHeif(QByteArrayView head, HeifCoding coding);

// Whether this system's libheif decodes that coding.
bool decodesHeif(HeifCoding coding);

// What the boxes say: the primary image's size as shown (rotated, mirrored, cropped), what
// libheif holds decoding it, and what it reads; damage and variants no decoder here reads.
Survey heifSurvey(QIODevice& device);

// The primary image, whole and upright, in 8-bit RGB; why not where it cannot be.
OwnDecoded decodeHeif(QIODevice& device);

} // namespace tintavel
