// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The HEIF module's entries, by these names, with C linkage: libheif and its codecs live in a
// module of their own (tintavel_heif.so), loaded on the first HEIF photo.

class QIODevice;
class QImage;

namespace tintavel {

// Whether libheif decodes a coding: 0 HEVC, 1 AV1.
using HeifDecodesEntry = int (*)(int coding);
inline constexpr char HeifDecodesName[] = "tintavel_heif_decodes";

// Decodes a HEIF file's primary image whole, upright (its rotation and mirroring applied, as
// libheif does), in 8-bit RGB; returns a Survey::Verdict (0 where `image` holds it).
using HeifDecodeEntry = int (*)(QIODevice* device, QImage* image);
inline constexpr char HeifDecodeName[] = "tintavel_heif_decode";

} // namespace tintavel
