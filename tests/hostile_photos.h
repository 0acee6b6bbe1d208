// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Photos made to hurt a decoder, made by the tests that need them (none is committed): JPEGs
// that claim more than they hold or repeat their heaviest scan, PNGs with a size their data
// does not hold or compressed text, GIFs whose codes stand for far more than their frame;
// and phones' HEIF photos, turned or mirrored by their metadata.

#include <QBuffer>
#include <QByteArray>
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace tintavel::testing {

inline QByteArray encoded(const QImage& image, const char* format, int quality = -1,
                          bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(image);
    return bytes;
}

// A picture with detail everywhere (a JPEG of it keeps many coefficients): colour ramps with
// a little noise.
inline QImage busyPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    quint32 state = 12345;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            line[x] = qRgb((x * 255 / width + int(state >> 28)) & 255, y * 255 / height,
                           ((x + y) & 63) * 4);
        }
    }
    return image;
}

// Where each marker segment of a JPEG starts, up to its end of image.
inline std::vector<qsizetype> jpegMarkers(const QByteArray& jpeg, char marker)
{
    std::vector<qsizetype> at;
    for (qsizetype i = 0; i + 1 < jpeg.size(); ++i)
        if (quint8(jpeg[i]) == 0xFF && jpeg[i + 1] == marker)
            at.push_back(i);
    return at;
}

// The same JPEG claiming another size in its frame header: libjpeg sizes its buffers by it,
// then finds the data short.
inline QByteArray claimingSize(QByteArray jpeg, int width, int height)
{
    for (const char frame : {'\xC0', '\xC2'})
        for (const qsizetype at : jpegMarkers(jpeg, frame)) {
            jpeg[at + 5] = char(height >> 8);
            jpeg[at + 6] = char(height & 0xFF);
            jpeg[at + 7] = char(width >> 8);
            jpeg[at + 8] = char(width & 0xFF);
            return jpeg;
        }
    return jpeg;
}

// A JPEG's largest scan, with the tables defined just before it.
inline QByteArray largestScan(const QByteArray& jpeg)
{
    std::vector<qsizetype> scans = jpegMarkers(jpeg, '\xDA');
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    if (scans.empty() || end < 0)
        return {};
    scans.push_back(end);
    std::size_t largest = 0;
    for (std::size_t i = 0; i + 1 < scans.size(); ++i)
        if (scans[i + 1] - scans[i] > scans[largest + 1] - scans[largest])
            largest = i;
    qsizetype start = scans[largest];
    for (const qsizetype table : jpegMarkers(jpeg, '\xC4'))
        if (table < scans[largest] && (largest == 0 || table > scans[largest - 1]))
            start = std::min(start, table);
    return jpeg.mid(start, scans[largest + 1] - start);
}

// A progressive JPEG with its largest scan repeated `times` more before its end: each repeat
// costs libjpeg a pass over every block the scan names.
inline QByteArray withScanRepeated(const QByteArray& jpeg, int times)
{
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    return jpeg.left(end) + largestScan(jpeg).repeated(times) + jpeg.mid(end);
}

inline QByteArray bigEndian32(quint32 value)
{
    QByteArray out;
    QDataStream(&out, QIODevice::WriteOnly) << value;
    return out;
}

inline QByteArray pngChunk(const QByteArray& type, const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFF;
    for (const char c : type + data) {
        crc ^= quint8(c);
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
    }
    return bigEndian32(quint32(data.size())) + type + data + bigEndian32(crc ^ 0xFFFFFFFF);
}

// A PNG that claims a size its few bytes do not hold: a decompression bomb's header.
inline QByteArray claimingPng(quint32 width, quint32 height, quint8 depth = 8)
{
    QByteArray header = bigEndian32(width) + bigEndian32(height);
    header += char(depth);
    header += QByteArray("\x02\0\0\0", 4); // RGB, deflate, no interlace
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + pngChunk("IHDR", header) +
           pngChunk("IDAT", QByteArray::fromHex("789c030000000001")) + pngChunk("IEND", {});
}

// A PNG with compressed text after its header that inflates to about `inflated` bytes, in
// chunks of up to libpng's limit.
inline QByteArray withCompressedText(const QByteArray& png, qint64 inflated)
{
    constexpr qint64 Chunk = 7'900'000;
    QByteArray text;
    for (qint64 left = inflated; left > 0; left -= Chunk) {
        // qCompress puts the length before zlib's stream.
        const QByteArray zlib = qCompress(QByteArray(int(std::min(left, Chunk)), ' '), 9).mid(4);
        text += pngChunk("zTXt", QByteArray("Comment\0\0", 9) + zlib);
    }
    const qsizetype afterHeader = 8 + 25;
    return png.left(afterHeader) + text + png.mid(afterHeader);
}

// Sub-blocks of at most 255 bytes, and the empty one that ends them.
inline QByteArray gifSubBlocks(const QByteArray& data)
{
    QByteArray blocks;
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        blocks += char(block.size());
        blocks += block;
    }
    return blocks + char(0);
}

inline QByteArray gifHeader(int width, int height, const QList<QRgb>& colours)
{
    QByteArray gif("GIF89a");
    const auto le16 = [&gif](int v) {
        gif += char(v & 0xFF);
        gif += char(v >> 8);
    };
    le16(width);
    le16(height);
    gif += QByteArray("\xF7\0\0", 3); // a global table of 256 colours
    for (int i = 0; i < 256; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : qRgb(i, i, i);
        gif += char(qRed(c));
        gif += char(qGreen(c));
        gif += char(qBlue(c));
    }
    gif += ',';
    le16(0);
    le16(0);
    le16(width);
    le16(height);
    gif += char(0);
    gif += char(8); // codes of 8 bits and more
    return gif;
}

// Writes LZW codes least significant bit first, at the width the decoder reads them.
class CodeWriter {
public:
    void put(int code, int size)
    {
        bits_ |= quint32(code) << count_;
        count_ += size;
        while (count_ >= 8) {
            data_ += char(bits_ & 0xFF);
            bits_ >>= 8;
            count_ -= 8;
        }
    }
    QByteArray finished()
    {
        if (count_ > 0)
            data_ += char(bits_ & 0xFF);
        return data_;
    }

private:
    QByteArray data_;
    quint32 bits_ = 0;
    int count_ = 0;
};

// A GIF of an image (Qt writes none): each pixel its own code, the table cleared before it
// grows past 9 bits.
inline QByteArray gifOf(const QImage& image)
{
    const QImage indexed = image.convertToFormat(QImage::Format_Indexed8);
    CodeWriter codes;
    int sinceClear = 0;
    for (int y = 0; y < indexed.height(); ++y)
        for (int x = 0; x < indexed.width(); ++x) {
            if (sinceClear == 0)
                codes.put(256, 9);
            codes.put(indexed.pixelIndex(x, y), 9);
            sinceClear = (sinceClear + 1) % 254;
        }
    codes.put(257, 9);
    return gifHeader(indexed.width(), indexed.height(), indexed.colorTable()) +
           gifSubBlocks(codes.finished()) + ';';
}

// A GIF of one frame whose LZW codes stand for about `pixels` pixels: codes that each add one
// pixel to the longest string yet, until the table is full, then the longest again and again.
inline QByteArray codeBombGif(int width, int height, qint64 pixels)
{
    CodeWriter codes;
    int size = 9;
    int next = 258;
    codes.put(256, size); // clear
    codes.put(0, size);
    qint64 made = 1;
    int length = 1;
    while (made < pixels) {
        const int code = next < 4096 ? next : 4095;
        codes.put(code, size);
        if (next < 4096) {
            ++length;
            ++next;
            if (next >= (1 << size) && size < 12)
                ++size;
        }
        made += length;
    }
    codes.put(257, size); // end
    return gifHeader(width, height, {}) + gifSubBlocks(codes.finished()) + ';';
}

// An image as a phone saves it, HEIC (or AVIF), encoded by libheif's heif-enc (Debian's
// libheif-examples) at the quality given; empty where it cannot be.
inline QByteArray heifOf(const QImage& image, bool avif = false, int quality = 90)
{
    QTemporaryDir scratch;
    const QString png = scratch.filePath(QStringLiteral("image.png"));
    const QString heif =
        scratch.filePath(avif ? QStringLiteral("image.avif") : QStringLiteral("image.heic"));
    if (!scratch.isValid() || !image.convertToFormat(QImage::Format_RGB888).save(png))
        return {};
    QProcess encoder;
    encoder.start(QStringLiteral("heif-enc"), {QStringLiteral("-q"), QString::number(quality),
                                               QStringLiteral("-o"), heif, png});
    if (!encoder.waitForFinished(120000) || encoder.exitCode() != 0)
        return {};
    QFile file(heif);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same HEIF as heif-enc writes it (one image item, its metadata before its data) with a
// property added to the image (irot: "irot" and a quarter turns anticlockwise; imir: "imir"
// and its axis): put at the end of ipco, associated in ipma, the boxes around grown and the
// image's data, after them, found as far on. Empty where the file is not laid out so.
inline QByteArray withHeifProperty(QByteArray heif, const QByteArray& type, char value)
{
    const auto be = [&heif](qsizetype at) {
        return quint32(quint8(heif[at])) << 24 | quint32(quint8(heif[at + 1])) << 16 |
               quint32(quint8(heif[at + 2])) << 8 | quint8(heif[at + 3]);
    };
    const auto setBe = [&heif](qsizetype at, quint32 value) {
        for (int i = 0; i < 4; ++i)
            heif[at + i] = char(value >> (24 - 8 * i));
    };
    const auto find = [&](const char* name, qsizetype from, qsizetype to) -> qsizetype {
        for (qsizetype at = from; at + 8 <= to; at += qsizetype(be(at))) {
            if (heif.mid(at + 4, 4) == name)
                return at;
            if (be(at) < 8)
                return -1;
        }
        return -1;
    };
    const qsizetype meta = find("meta", 0, heif.size());
    if (meta < 0)
        return {};
    const qsizetype metaEnd = meta + qsizetype(be(meta));
    const qsizetype iloc = find("iloc", meta + 12, metaEnd);
    const qsizetype iprp = find("iprp", meta + 12, metaEnd);
    if (iloc < 0 || iprp < 0)
        return {};
    const qsizetype iprpEnd = iprp + qsizetype(be(iprp));
    const qsizetype ipco = find("ipco", iprp + 8, iprpEnd);
    const qsizetype ipma = find("ipma", iprp + 8, iprpEnd);
    // iloc of version 0 with four-byte offsets, lengths and base; ipma of one item, with
    // one-byte associations.
    if (ipco < 0 || ipma < ipco || heif[iloc + 8] != 0 || quint8(heif[iloc + 12]) != 0x44 ||
        quint8(heif[iloc + 13]) != 0x40 || heif[ipma + 8] != 0 || be(ipma + 8) != 0 ||
        be(ipma + 12) != 1)
        return {};
    int properties = 0;
    const qsizetype ipcoEnd = ipco + qsizetype(be(ipco));
    for (qsizetype at = ipco + 8; at < ipcoEnd; at += qsizetype(be(at)))
        ++properties;
    const QByteArray property = QByteArray("\0\0\0\x09", 4) + type + value;
    const qsizetype grown = property.size() + 1;
    // The association first, after the property's place.
    const qsizetype links = ipma + 18;
    heif[links] = char(quint8(heif[links]) + 1);
    heif.insert(ipma + qsizetype(be(ipma)), char(0x80 | (properties + 1)));
    setBe(ipma, be(ipma) + 1);
    heif.insert(ipcoEnd, property);
    setBe(ipco, be(ipco) + quint32(property.size()));
    setBe(iprp, be(iprp) + quint32(grown));
    setBe(meta, be(meta) + quint32(grown));
    // Each item's base offset, in the file past the metadata.
    const int items = quint8(heif[iloc + 14]) << 8 | quint8(heif[iloc + 15]);
    qsizetype at = iloc + 16;
    for (int i = 0; i < items; ++i) {
        setBe(at + 4, be(at + 4) + quint32(grown));
        const int extents = quint8(heif[at + 8]) << 8 | quint8(heif[at + 9]);
        at += 10 + 8 * extents;
    }
    return heif;
}

} // namespace tintavel::testing
