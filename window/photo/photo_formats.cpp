// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_formats.h"

#include "photo_heif.h"

#include <QIODevice>
#include <QImageReader>

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>
#include <optional>

namespace tintavel {
namespace {

using Verdict = Survey::Verdict;

// Beyond these, a decoder passes over far more than its pixels: a progressive JPEG's scans
// each visit every block of their components (a few bytes a scan can make libjpeg visit a
// million blocks), and refining scans cost libjpeg some 40 ns a byte (against 7 for a
// sequential file's); a PNG's compressed text is inflated in full (libpng caps each chunk at
// 8 MB, a thousand of them); a GIF's codes each stand for up to 4096 pixels, drawn or not.
constexpr qint64 MostJpegBlockScans = qint64(64) << 20;
constexpr qint64 MostProgressiveJpegBytes = qint64(48) << 20;
constexpr qint64 MostPngTextBytes = qint64(16) << 20;
constexpr qint64 MostGifCodePixels = qint64(256) << 20;

// The most deflate inflates one byte to, and the most libpng inflates of one chunk.
constexpr qint64 DeflateRatio = 1032;
constexpr qint64 LibpngChunkLimit = 8'000'000;

qint64 ceilDiv(qint64 a, qint64 b)
{
    return (a + b - 1) / b;
}

qint64 roundUp(qint64 a, qint64 b)
{
    return ceilDiv(a, b) * b;
}

quint32 bigEndian(QByteArrayView bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

quint32 littleEndian(QByteArrayView bytes, qsizetype at, int count)
{
    quint32 value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// The bytes of a photo read forwards, in chunks, with skips by seeking.
class Reader {
public:
    explicit Reader(QIODevice& device) : device_(device) {}

    std::optional<quint8> byte()
    {
        if (at_ == buffer_.size() && !fill())
            return std::nullopt;
        return static_cast<quint8>(buffer_[at_++]);
    }
    // Exactly `count` bytes (a header, a segment), or false where the file ends first.
    bool bytes(qint64 count, QByteArray& out)
    {
        out.clear();
        if (count > remaining())
            return false;
        while (out.size() < count) {
            if (at_ == buffer_.size() && !fill())
                return false;
            const qsizetype take = std::min<qint64>(count - out.size(), buffer_.size() - at_);
            out.append(buffer_.constData() + at_, take);
            at_ += take;
        }
        return true;
    }
    bool skip(qint64 count)
    {
        if (count > remaining())
            return false;
        const qint64 inBuffer = buffer_.size() - at_;
        if (count <= inBuffer) {
            at_ += count;
            return true;
        }
        const qint64 to = device_.pos() + (count - inBuffer);
        buffer_.clear();
        at_ = 0;
        return device_.seek(to);
    }
    // The byte after the next 0xFF and any 0xFF filling after it.
    std::optional<quint8> afterMarkerByte()
    {
        std::optional<quint8> b;
        while ((b = byte()) && *b != 0xFF) {
            const auto* start = buffer_.constData() + at_;
            const auto* found =
                static_cast<const char*>(std::memchr(start, 0xFF, buffer_.size() - at_));
            at_ = found ? found - buffer_.constData() : buffer_.size();
        }
        while ((b = byte()) && *b == 0xFF) {
        }
        return b;
    }
    std::optional<quint32> big(int count)
    {
        QByteArray data;
        return bytes(count, data) ? std::optional(bigEndian(data, 0, count)) : std::nullopt;
    }
    qint64 offset() const { return device_.pos() - (buffer_.size() - at_); }
    qint64 remaining() const { return device_.size() - offset(); }

private:
    bool fill()
    {
        buffer_ = device_.read(64 * 1024);
        at_ = 0;
        return !buffer_.isEmpty();
    }

    QIODevice& device_;
    QByteArray buffer_;
    qsizetype at_ = 0;
};

Survey ending(Survey survey, Verdict verdict)
{
    survey.verdict = verdict;
    return survey;
}

// JPEG: the markers walked from the start of image to its end (data after it, a phone's
// motion video, is never read), each scan's blocks counted. libjpeg holds the coefficients
// of the whole image where it cannot decode the image in one pass: a progressive file, or a
// sequential one whose first scan lacks a component.
Survey jpegSurvey(QIODevice& device)
{
    Reader in(device);
    Survey survey;
    survey.decodesParts = true;
    if (in.byte() != 0xFF || in.byte() != 0xD8)
        return ending(survey, Verdict::Corrupt);
    struct Component {
        quint8 id = 0;
        qint64 h = 1;
        qint64 v = 1;
    };
    std::vector<Component> components;
    qint64 width = 0, height = 0, hMost = 1, vMost = 1;
    bool progressive = false;
    bool scanned = false;
    bool wholeImageHeld = false;
    qint64 blockScans = 0;
    const auto blocksAcross = [&](const Component& c) {
        return ceilDiv(ceilDiv(width * c.h, hMost), 8);
    };
    const auto blocksDown = [&](const Component& c) {
        return ceilDiv(ceilDiv(height * c.v, vMost), 8);
    };
    QByteArray segment;
    std::optional<quint8> marker = in.afterMarkerByte();
    for (;;) {
        if (!marker)
            return ending(survey, Verdict::Truncated);
        const quint8 code = *marker;
        if (code == 0xD9)
            break;
        if (code == 0xD8)
            return ending(survey, Verdict::Corrupt);
        // Markers that stand alone: restarts, the temporary marker.
        if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD7)) {
            marker = in.afterMarkerByte();
            continue;
        }
        const std::optional<quint32> length = in.big(2);
        if (!length)
            return ending(survey, Verdict::Truncated);
        if (*length < 2)
            return ending(survey, Verdict::Corrupt);
        const bool frame =
            code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
        if (frame) {
            if (!components.empty())
                return ending(survey, Verdict::Corrupt);
            if (!in.bytes(*length - 2, segment))
                return ending(survey, Verdict::Truncated);
            if (segment.size() < 6 || segment.size() < 6 + 3 * qsizetype(quint8(segment[5])))
                return ending(survey, Verdict::Corrupt);
            height = bigEndian(segment, 1, 2);
            width = bigEndian(segment, 3, 2);
            for (int i = 0; i < quint8(segment[5]); ++i) {
                const auto sampling = quint8(segment[6 + 3 * i + 1]);
                const Component c{quint8(segment[6 + 3 * i]), sampling >> 4, sampling & 0x0F};
                if (c.h < 1 || c.h > 4 || c.v < 1 || c.v > 4)
                    return ending(survey, Verdict::Corrupt);
                components.push_back(c);
                hMost = std::max(hMost, c.h);
                vMost = std::max(vMost, c.v);
            }
            // 8-bit baseline, extended and progressive files, Huffman coded, of one, three or
            // four components, whose height the frame says. libjpeg-turbo decodes arithmetic
            // coding too, ten times as slowly a block, and with no bound on the blocks a byte
            // holds: no camera writes it, and browsers do not show it.
            const bool decoded = code == 0xC0 || code == 0xC1 || code == 0xC2;
            if (!decoded || segment[0] != 8 || width == 0 || height == 0 ||
                (components.size() != 1 && components.size() != 3 && components.size() != 4))
                return ending(survey, Verdict::Unsupported);
            progressive = code == 0xC2;
            survey.size = QSize(int(width), int(height));
            marker = in.afterMarkerByte();
            continue;
        }
        if (code == 0xDA) {
            if (components.empty() || !in.bytes(*length - 2, segment) || segment.isEmpty())
                return ending(survey, components.empty() ? Verdict::Corrupt : Verdict::Truncated);
            const int count = quint8(segment[0]);
            if (count < 1 || count > 4 || segment.size() < 1 + 2 * count)
                return ending(survey, Verdict::Corrupt);
            qint64 blocks = 0;
            qint64 perUnit = 0;
            for (int i = 0; i < count; ++i) {
                const auto id = quint8(segment[1 + 2 * i]);
                const auto c = std::find_if(components.begin(), components.end(),
                                            [id](const Component& k) { return k.id == id; });
                if (c == components.end())
                    return ending(survey, Verdict::Corrupt);
                blocks = blocksAcross(*c) * blocksDown(*c);
                perUnit += c->h * c->v;
            }
            // An interleaved scan visits whole units of every component in it.
            if (count > 1)
                blocks = ceilDiv(width, 8 * hMost) * ceilDiv(height, 8 * vMost) * perUnit;
            blockScans += blocks;
            if (blockScans > MostJpegBlockScans)
                return ending(survey, Verdict::TooCostly);
            if (!scanned && count < qsizetype(components.size()))
                wholeImageHeld = true;
            scanned = true;
            // The entropy-coded data runs to the next marker; 0xFF is stuffed in it as 0xFF00.
            do
                marker = in.afterMarkerByte();
            while (marker && (*marker == 0x00 || (*marker >= 0xD0 && *marker <= 0xD7)));
            continue;
        }
        if (!in.skip(*length - 2))
            return ending(survey, Verdict::Truncated);
        marker = in.afterMarkerByte();
    }
    if (components.empty() || !scanned)
        return ending(survey, Verdict::Corrupt);
    survey.dataBytes = in.offset();
    if (progressive && survey.dataBytes > MostProgressiveJpegBytes)
        return ending(survey, Verdict::TooCostly);
    if (progressive || wholeImageHeld) {
        // Every block of every component, 64 coefficients of two bytes, in rows of whole units.
        for (const Component& c : components)
            survey.heldBytes += roundUp(blocksAcross(c), c.h) * roundUp(blocksDown(c), c.v) * 128;
    } else {
        // A few rows of units at full width, through upsampling and colour conversion.
        survey.heldBytes = width * qint64(components.size()) * 8 * vMost * 8;
    }
    return survey;
}

// PNG: the chunks walked to the image's end, the compressed text and profiles counted as the
// most they may inflate to. libpng reads the rows straight into the image, and keeps the text
// it inflates, which Qt copies twice over (as text of its own, then into the image).
Survey pngSurvey(QIODevice& device)
{
    Reader in(device);
    Survey survey;
    QByteArray header;
    if (!in.bytes(8, header))
        return ending(survey, Verdict::Truncated);
    QByteArray chunk;
    if (!in.bytes(8 + 13, chunk))
        return ending(survey, Verdict::Truncated);
    if (bigEndian(chunk, 0, 4) != 13 || chunk.mid(4, 4) != "IHDR")
        return ending(survey, Verdict::Corrupt);
    const quint32 width = bigEndian(chunk, 8, 4);
    const quint32 height = bigEndian(chunk, 12, 4);
    const int depth = quint8(chunk[16]);
    const int colourType = quint8(chunk[17]);
    static constexpr std::array<int, 7> Channels{1, 0, 3, 1, 2, 0, 4};
    if (width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF || colourType > 6 ||
        Channels[std::size_t(colourType)] == 0 || depth > 16)
        return ending(survey, Verdict::Corrupt);
    if (!in.skip(4))
        return ending(survey, Verdict::Truncated);
    survey.size =
        QSize(int(std::min<quint32>(width, INT_MAX)), int(std::min<quint32>(height, INT_MAX)));
    const qint64 rowBytes =
        ceilDiv(qint64(width) * Channels[std::size_t(colourType)] * depth, 8) + 1;
    // The row being read, the one before it (filters refer to it), and a row transformed.
    survey.heldBytes = 3 * rowBytes;
    qint64 text = 0;
    bool data = false;
    for (;;) {
        if (!in.bytes(8, chunk))
            return ending(survey, Verdict::Truncated);
        const quint32 length = bigEndian(chunk, 0, 4);
        if (length > 0x7FFFFFFF)
            return ending(survey, Verdict::Corrupt);
        const QByteArray type = chunk.mid(4, 4);
        if (type == "IEND")
            break;
        data = data || type == "IDAT";
        if (type == "zTXt" || type == "iTXt" || type == "iCCP")
            text += std::min(qint64(length) * DeflateRatio, LibpngChunkLimit);
        if (text > MostPngTextBytes)
            return ending(survey, Verdict::TooCostly);
        if (!in.skip(qint64(length) + 4))
            return ending(survey, Verdict::Truncated);
    }
    if (!data)
        return ending(survey, Verdict::Corrupt);
    survey.heldBytes += 3 * text;
    survey.dataBytes = in.offset() + 4;
    return survey;
}

// Counts what a GIF's LZW codes stand for, as Qt's decoder follows them (every code to the
// end code, drawn on the frame or not), without drawing any.
class CodeCounter {
public:
    explicit CodeCounter(int least) : least_(least) { reset(); }
    void add(quint8 byte)
    {
        if (ended_)
            return;
        bits_ |= quint32(byte) << count_;
        count_ += 8;
        while (count_ >= size_ && !ended_) {
            const int code = int(bits_ & ((1u << size_) - 1));
            bits_ >>= size_;
            count_ -= size_;
            take(code);
        }
    }
    qint64 pixels() const { return pixels_; }

private:
    void reset()
    {
        size_ = least_ + 1;
        next_ = clear() + 2;
        first_ = true;
    }
    int clear() const { return 1 << least_; }
    int lengthOf(int code) const { return code < clear() ? 1 : lengths_[std::size_t(code)]; }
    void take(int code)
    {
        if (code == clear()) {
            reset();
            return;
        }
        if (code == clear() + 1) {
            ended_ = true;
            return;
        }
        if (first_) {
            pixels_ += 1;
            previous_ = code;
            first_ = false;
            return;
        }
        const int length = code < next_ ? lengthOf(code) : lengthOf(previous_) + 1;
        pixels_ += length;
        if (next_ < 4096) {
            lengths_[std::size_t(next_)] = std::min(lengthOf(previous_) + 1, 8192);
            ++next_;
            if (next_ >= (1 << size_) && size_ < 12)
                ++size_;
        }
        previous_ = code;
    }

    int least_;
    int size_ = 0;
    int next_ = 0;
    int previous_ = 0;
    bool first_ = true;
    bool ended_ = false;
    quint32 bits_ = 0;
    int count_ = 0;
    qint64 pixels_ = 0;
    std::array<int, 4096> lengths_{};
};

// GIF: the blocks walked to the end of the first frame, the one read. Qt draws it on the
// logical screen, widened to hold the frame.
Survey gifSurvey(QIODevice& device)
{
    Reader in(device);
    Survey survey;
    survey.bytesPerPixel = 4;
    QByteArray block;
    if (!in.bytes(13, block))
        return ending(survey, Verdict::Truncated);
    qint64 width = littleEndian(block, 6, 2);
    qint64 height = littleEndian(block, 8, 2);
    const auto flags = quint8(block[10]);
    if ((flags & 0x80) && !in.skip(3 * (2 << (flags & 7))))
        return ending(survey, Verdict::Truncated);
    const auto subBlocks = [&](CodeCounter* codes) {
        for (;;) {
            const std::optional<quint8> size = in.byte();
            if (!size)
                return false;
            if (*size == 0)
                return true;
            if (!codes) {
                if (!in.skip(*size))
                    return false;
                continue;
            }
            for (int i = 0; i < *size; ++i) {
                const std::optional<quint8> b = in.byte();
                if (!b)
                    return false;
                codes->add(*b);
            }
        }
    };
    for (;;) {
        const std::optional<quint8> introducer = in.byte();
        if (!introducer)
            return ending(survey, Verdict::Truncated);
        if (*introducer == 0x21) {
            if (!in.byte() || !subBlocks(nullptr))
                return ending(survey, Verdict::Truncated);
            continue;
        }
        if (*introducer != 0x2C)
            return ending(survey, Verdict::Corrupt);
        if (!in.bytes(9, block))
            return ending(survey, Verdict::Truncated);
        width = std::max(width, qint64(littleEndian(block, 0, 2)) + littleEndian(block, 4, 2));
        height = std::max(height, qint64(littleEndian(block, 2, 2)) + littleEndian(block, 6, 2));
        const auto local = quint8(block[8]);
        if ((local & 0x80) && !in.skip(3 * (2 << (local & 7))))
            return ending(survey, Verdict::Truncated);
        const std::optional<quint8> least = in.byte();
        if (!least)
            return ending(survey, Verdict::Truncated);
        if (*least > 11)
            return ending(survey, Verdict::Corrupt);
        CodeCounter codes(*least);
        if (!subBlocks(&codes))
            return ending(survey, Verdict::Truncated);
        if (codes.pixels() > std::max(MostGifCodePixels, 2 * width * height))
            return ending(survey, Verdict::TooCostly);
        break;
    }
    if (width == 0 || height == 0)
        return ending(survey, Verdict::Corrupt);
    survey.size = QSize(int(width), int(height));
    // Qt reads the whole file for its frames' sizes before it decodes the first.
    survey.dataBytes = device.size();
    return survey;
}

// WebP: its RIFF header and first chunk. Qt reads the whole file into memory; libwebp holds
// a lossless image whole as it decodes it, and an animation is drawn on a canvas of its own.
Survey webpSurvey(QIODevice& device)
{
    Reader in(device);
    Survey survey;
    survey.bytesPerPixel = 4;
    QByteArray header;
    if (!in.bytes(30, header))
        return ending(survey, Verdict::Truncated);
    if (qint64(littleEndian(header, 4, 4)) + 8 > device.size())
        return ending(survey, Verdict::Truncated);
    const QByteArray chunk = header.mid(12, 4);
    qint64 width = 0, height = 0;
    bool animated = false;
    if (chunk == "VP8 ") {
        width = littleEndian(header, 26, 2) & 0x3FFF;
        height = littleEndian(header, 28, 2) & 0x3FFF;
    } else if (chunk == "VP8L") {
        const quint32 bits = littleEndian(header, 21, 4);
        width = 1 + (bits & 0x3FFF);
        height = 1 + ((bits >> 14) & 0x3FFF);
    } else if (chunk == "VP8X") {
        animated = quint8(header[20]) & 0x02;
        width = 1 + qint64(littleEndian(header, 24, 3));
        height = 1 + qint64(littleEndian(header, 27, 3));
    } else {
        return ending(survey, Verdict::Corrupt);
    }
    if (width == 0 || height == 0)
        return ending(survey, Verdict::Corrupt);
    survey.size = QSize(int(width), int(height));
    survey.dataBytes = device.size();
    survey.heldBytes = device.size() + width * height * 4 * (animated ? 2 : 1);
    return survey;
}

// TIFF: the first directory's tags. libtiff decodes a strip or a tile at a time into a buffer
// of its own (a JPEG-compressed one through libjpeg, which may hold its coefficients).
Survey tiffSurvey(QIODevice& device)
{
    Survey survey;
    const QByteArray head = device.peek(8);
    if (head.size() < 8)
        return ending(survey, Verdict::Truncated);
    const bool little = head.startsWith("II");
    const auto number = [little](QByteArrayView bytes, qsizetype at, int count) {
        return little ? littleEndian(bytes, at, count) : bigEndian(bytes, at, count);
    };
    const qint64 directory = number(head, 4, 4);
    if (directory + 2 > device.size() || !device.seek(directory))
        return ending(survey, Verdict::Truncated);
    Reader in(device);
    QByteArray entries;
    if (!in.bytes(2, entries))
        return ending(survey, Verdict::Truncated);
    const int count = int(number(entries, 0, 2));
    if (!in.bytes(12 * qint64(count), entries))
        return ending(survey, Verdict::Truncated);
    qint64 width = 0, height = 0, samples = 1, bits = 1, rowsPerStrip = 0, tileWidth = 0,
           tileHeight = 0, compression = 1;
    for (int i = 0; i < count; ++i) {
        const qsizetype at = 12 * qsizetype(i);
        const quint32 tag = number(entries, at, 2);
        const quint32 type = number(entries, at + 2, 2);
        const quint32 values = number(entries, at + 4, 4);
        // A short or a long held in the entry itself; a list of shorts (bits per sample) is
        // taken as its first when it fits there too.
        qint64 value = type == 3 ? number(entries, at + 8, 2) : number(entries, at + 8, 4);
        if (type == 3 && values > 2) {
            const qint64 back = device.pos();
            const QByteArray first =
                device.seek(number(entries, at + 8, 4)) ? device.read(2) : QByteArray();
            if (first.size() < 2 || !device.seek(back))
                return ending(survey, Verdict::Truncated);
            value = number(first, 0, 2);
        }
        switch (tag) {
        case 256: width = value; break;
        case 257: height = value; break;
        case 258: bits = value; break;
        case 259: compression = value; break;
        case 277: samples = value; break;
        case 278: rowsPerStrip = value; break;
        case 322: tileWidth = value; break;
        case 323: tileHeight = value; break;
        default: break;
        }
    }
    if (width <= 0 || height <= 0 || samples <= 0 || bits <= 0 || bits > 64 || samples > 16)
        return ending(survey, Verdict::Corrupt);
    survey.size =
        QSize(int(std::min<qint64>(width, INT_MAX)), int(std::min<qint64>(height, INT_MAX)));
    const qint64 pixels =
        tileWidth > 0 && tileHeight > 0
            ? tileWidth * tileHeight
            : width * (rowsPerStrip > 0 ? std::min(rowsPerStrip, height) : height);
    const qint64 unit = ceilDiv(pixels * samples * bits, 8);
    const bool jpeg = compression == 6 || compression == 7;
    // The unit decoded, the bytes it was read from (no more than it decodes to, a compressed
    // one far less), the RGBA rows libtiff makes of it, and libjpeg's coefficients.
    survey.heldBytes = 2 * unit + pixels * 4 + (jpeg ? pixels * samples * 2 : 0);
    survey.dataBytes = device.size();
    return survey;
}

// BMP: its headers. Qt reads the rows into an indexed image up to 8 bits a pixel, 32 bits
// otherwise; uncompressed rows must all be there.
Survey bmpSurvey(QIODevice& device)
{
    Reader in(device);
    Survey survey;
    QByteArray header;
    if (!in.bytes(14 + 16, header))
        return ending(survey, Verdict::Truncated);
    const quint32 offset = littleEndian(header, 10, 4);
    const quint32 size = littleEndian(header, 14, 4);
    qint64 width = 0, height = 0;
    int bits = 0;
    quint32 compression = 0;
    if (size == 12) {
        width = littleEndian(header, 18, 2);
        height = littleEndian(header, 20, 2);
        bits = int(littleEndian(header, 24, 2));
    } else {
        width = qint32(littleEndian(header, 18, 4));
        height = qint32(littleEndian(header, 22, 4));
        bits = int(littleEndian(header, 28, 2));
        QByteArray more;
        if (!in.bytes(4, more))
            return ending(survey, Verdict::Truncated);
        compression = littleEndian(more, 0, 4);
    }
    height = std::abs(height);
    if (width <= 0 || height == 0 || bits == 0 || bits > 32)
        return ending(survey, Verdict::Corrupt);
    survey.size = QSize(int(width), int(height));
    survey.bytesPerPixel = bits <= 8 ? 1 : 4;
    const qint64 rowBytes = ceilDiv(width * bits, 32) * 4;
    // Uncompressed or with bit fields, the rows' size is known.
    if ((compression == 0 || compression == 3) &&
        qint64(offset) + rowBytes * height > device.size())
        return ending(survey, Verdict::Truncated);
    survey.heldBytes = rowBytes;
    survey.dataBytes = device.size();
    return survey;
}

bool startsWith(QByteArrayView head, QByteArrayView magic, qsizetype at = 0)
{
    return head.size() >= at + magic.size() && head.sliced(at, magic.size()) == magic;
}

const std::array<PhotoFormat, 8>& table()
{
    static const std::array<PhotoFormat, 8> formats{{
        {"JPEG",
         "jpeg",
         {"jpg", "jpeg", "jpe", "jfif"},
         {"image/jpeg"},
         [](QByteArrayView head) { return startsWith(head, "\xFF\xD8\xFF"); },
         jpegSurvey},
        {"PNG",
         "png",
         {"png"},
         {"image/png"},
         [](QByteArrayView head) { return startsWith(head, "\x89PNG\r\n\x1A\n"); },
         pngSurvey},
        {"WebP",
         "webp",
         {"webp"},
         {"image/webp"},
         [](QByteArrayView head) {
             return startsWith(head, "RIFF") && startsWith(head, "WEBP", 8);
         },
         webpSurvey},
        {"TIFF",
         "tiff",
         {"tif", "tiff"},
         {"image/tiff"},
         [](QByteArrayView head) {
             return startsWith(head, QByteArrayView("II*\0", 4)) ||
                    startsWith(head, QByteArrayView("MM\0*", 4));
         },
         tiffSurvey},
        {"BMP",
         "bmp",
         {"bmp", "dib"},
         {"image/bmp", "image/x-bmp"},
         [](QByteArrayView head) {
             // "BM" begins many a text: the size of the header after it says a bitmap.
             static constexpr std::array<quint32, 7> Headers{12, 40, 52, 56, 64, 108, 124};
             return startsWith(head, "BM") && head.size() >= 18 &&
                    std::find(Headers.begin(), Headers.end(), littleEndian(head, 14, 4)) !=
                        Headers.end();
         },
         bmpSurvey},
        {"GIF",
         "gif",
         {"gif"},
         {"image/gif"},
         [](QByteArrayView head) {
             return startsWith(head, "GIF87a") || startsWith(head, "GIF89a");
         },
         gifSurvey},
        // A phone's: decoded by libheif, which Qt has no plugin for here.
        {"HEIC",
         {},
         {"heic", "heif", "hif"},
         {"image/heic", "image/heif", "image/heic-sequence", "image/heif-sequence"},
         [](QByteArrayView head) { return isHeif(head, HeifCoding::Hevc); },
         heifSurvey,
         decodeHeif,
         [] { return decodesHeif(HeifCoding::Hevc); }},
        {"AVIF",
         {},
         {"avif"},
         {"image/avif"},
         [](QByteArrayView head) { return isHeif(head, HeifCoding::Av1); },
         heifSurvey,
         decodeHeif,
         [] { return decodesHeif(HeifCoding::Av1); }},
    }};
    return formats;
}

} // namespace

std::span<const PhotoFormat> photoFormats()
{
    return table();
}

bool isDecodable(const PhotoFormat& format)
{
    return format.decode ? format.available()
                         : QImageReader::supportedImageFormats().contains(format.qtFormat);
}

std::vector<const PhotoFormat*> decodableFormats()
{
    std::vector<const PhotoFormat*> formats;
    for (const PhotoFormat& format : table())
        if (isDecodable(format))
            formats.push_back(&format);
    return formats;
}

const PhotoFormat* formatOf(QByteArrayView head)
{
    for (const PhotoFormat& format : table())
        if (format.recognises(head))
            return &format;
    return nullptr;
}

} // namespace tintavel
