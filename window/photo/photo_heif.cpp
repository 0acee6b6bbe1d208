// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_heif.h"

#include "heif_module.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QLibrary>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

namespace tintavel {
namespace {

using Verdict = Survey::Verdict;

// The brands of the file-type box that say a HEIF of each coding; a file of generic HEIF brands
// alone ("mif1") is taken as HEIC, the coding phones use.
constexpr std::array<const char*, 8> HevcBrands{"heic", "heix", "hevc", "hevx",
                                                "heim", "heis", "hevm", "hevs"};
constexpr std::array<const char*, 2> Av1Brands{"avif", "avis"};
// These count only where no AV1 brand is found: isHeif asks for "avif" and "avis" first, so a file
// naming both "mif1" and "avif" goes to the AV1 coding.
constexpr std::array<const char*, 2> GenericBrands{"mif1", "msf1"};

// The metadata box is read whole: beyond this, it is no photo's.
constexpr qint64 MostMetaBytes = qint64(16) << 20;
// A coded image's decoder and libheif's copy of what it decoded hold this many images of its
// size at once (measured: a 12-megapixel HEIC of 8 bits decodes at a peak of 113 MB, one of 10
// bits at 160 MB, the RGB made of it included); a grid's tiles then go into one image of the
// whole size, turned or mirrored into another, converted to interleaved RGB into a third.
constexpr int DecoderImages = 3;
// Of an AV1 image's data, the start holds its sequence header.
constexpr qint64 Av1HeaderBytes = 4096;

// Reads count bytes as one number, the highest byte first: 00 00 01 02 gives 258. It checks no
// bounds, so the caller must have made sure that at + count lies within bytes, and count may be 8
// at most or the first bytes are shifted out. The cast to quint8 keeps a byte of 0x80 or more from
// spreading its sign over the value.
quint64 bigEndian(QByteArrayView bytes, qsizetype at, int count)
{
    quint64 value = 0;
    for (int i = 0; i < count; ++i)
        value = (value << 8) | static_cast<quint8>(bytes[at + i]);
    return value;
}

// A box within bytes: its type, and where its payload lies.
struct Box {
    QByteArray type;
    // An offset into the very bytes the box was found in, so a Box means nothing without them. In
    // heifSurvey those are the metadata's own bytes, not the file's.
    qsizetype payload = 0;
    qsizetype size = 0; // of the payload
};

// The boxes one after the other in bytes[from, to); none where one runs past the end.
std::optional<std::vector<Box>> boxesIn(QByteArrayView bytes, qsizetype from, qsizetype to)
{
    std::vector<Box> boxes;
    qsizetype at = from;
    while (at < to) {
        // A header takes 8 bytes, so 1 to 7 stray bytes after the last box fail the whole list.
        if (to - at < 8)
            return std::nullopt;
        quint64 size = bigEndian(bytes, at, 4);
        qsizetype header = 8;
        // A size of 1 says the true size follows the type in 8 bytes more; a size of 0 says the
        // box runs to the end of the range.
        if (size == 1) {
            if (to - at < 16)
                return std::nullopt;
            size = bigEndian(bytes, at + 8, 8);
            header = 16;
        } else if (size == 0) {
            size = quint64(to - at);
        }
        // Compared as unsigned 64-bit before any cast, so a huge size cannot turn negative. A size
        // below the header's would give a negative payload, and a 64-bit size of 0 would keep the
        // loop from ever moving on.
        if (size < quint64(header) || size > quint64(to - at))
            return std::nullopt;
        boxes.push_back(
            {QByteArray(bytes.data() + at + 4, 4), at + header, qsizetype(size) - header});
        at += qsizetype(size);
    }
    return boxes;
}

// Reads numbers from a box's payload, failing softly past its end.
class Fields {
public:
    Fields(QByteArrayView bytes, const Box& box)
        : bytes_(bytes), at_(box.payload), end_(box.payload + box.size)
    {
    }
    // A read past the end gives 0, moves to the end and leaves ok_ false for good, so a caller may
    // take several fields in a row and ask ok() once. A count of 0 is no failure: it gives 0 and
    // reads nothing, which iloc's absent fields rely on.
    quint64 take(int count)
    {
        if (count < 0 || count > 8 || end_ - at_ < count) {
            ok_ = false;
            at_ = end_;
            return 0;
        }
        const quint64 value = count == 0 ? 0 : bigEndian(bytes_, at_, count);
        at_ += count;
        return value;
    }
    // Four bytes kept as characters, to be compared with names such as "hvc1".
    QByteArray type()
    {
        if (end_ - at_ < 4) {
            ok_ = false;
            return {};
        }
        at_ += 4;
        return QByteArray(bytes_.data() + at_ - 4, 4);
    }
    // A skip too long stops at the end and fails; a negative one fails and does not move. So at_
    // stays between the payload's start and its end whatever a file's length fields say.
    void skip(qsizetype count)
    {
        if (count < 0 || end_ - at_ < count)
            ok_ = false;
        at_ = std::min(end_, at_ + std::max<qsizetype>(count, 0));
    }
    bool ok() const { return ok_; }
    qsizetype at() const { return at_; }
    qsizetype left() const { return end_ - at_; }

private:
    QByteArrayView bytes_;
    qsizetype at_;
    qsizetype end_;
    bool ok_ = true;
};

// Bits of a coded stream, read most significant first; an H.265 one without its emulation
// prevention bytes.
class Bits {
public:
    explicit Bits(QByteArray bytes) : bytes_(std::move(bytes)) {}
    // A count above 64 is allowed for passing over bits: the earlier ones are shifted out of
    // value, and only the position matters. Past the end it gives 0 and ok() stays false.
    quint64 take(int count)
    {
        quint64 value = 0;
        for (int i = 0; i < count; ++i) {
            if (bit_ >= bytes_.size() * 8) {
                ok_ = false;
                return 0;
            }
            // The byte is bit_ / 8, and the shift brings the wanted bit to the bottom: bit 10 is
            // in byte 1, shifted down by 5.
            value = (value << 1) | ((quint8(bytes_[bit_ / 8]) >> (7 - bit_ % 8)) & 1);
            ++bit_;
        }
        return value;
    }
    // An Exp-Golomb code (H.265's ue(v)).
    quint64 golomb()
    {
        // The zeros before the first 1 say how many bits follow it. 00101 has two zeros, then the
        // 1, then 01, which gives 4 - 1 + 1 = 4. At the stream's end take() gives 0 too, so the
        // loop also asks ok_; without that it would count zeros that are not there.
        int zeros = 0;
        while (ok_ && take(1) == 0)
            if (++zeros > 31) {
                ok_ = false;
                return 0;
            }
        return (quint64(1) << zeros) - 1 + take(zeros);
    }
    // AV1's uvlc().
    quint64 uvlc()
    {
        int zeros = 0;
        while (ok_ && take(1) == 0)
            if (++zeros >= 32)
                return 0xFFFFFFFF;
        return (quint64(1) << zeros) - 1 + take(zeros);
    }
    bool ok() const { return ok_; }

private:
    QByteArray bytes_;
    qint64 bit_ = 0;
    bool ok_ = true;
};

// After two zero bytes, a 3 was put in by the encoder so that the data never looks like a start
// code; it is dropped here. 00 00 03 01 becomes 00 00 01. The count starts again after a dropped
// byte, so 00 00 03 00 00 03 loses both its threes.
QByteArray withoutEmulationPrevention(QByteArrayView nal)
{
    QByteArray rbsp;
    int zeros = 0;
    for (const char c : nal) {
        if (zeros >= 2 && quint8(c) == 3) {
            zeros = 0;
            continue;
        }
        zeros = c == 0 ? zeros + 1 : 0;
        rbsp.append(c);
    }
    return rbsp;
}

// What an image item's coding says before any decoder sees it: the size its decoder allocates,
// its bits a sample, its chroma's share of the luma's samples.
struct Coded {
    QSize size;
    int bits = 8;
    double chroma = 0.5; // 4:2:0
};

// Both chroma planes together, as a share of the luma's samples: in 4:2:0 each is a quarter, so
// 0.5. One plus this is the number of samples a pixel, 1.5 there.
double chromaShare(int format)
{
    switch (format) {
    case 0: return 0;   // monochrome
    case 1: return 0.5; // 4:2:0
    case 2: return 1;   // 4:2:2
    default: return 2;  // 4:4:4
    }
}

// An HEVC image's size from its sequence parameter set in the hvcC box.
std::optional<Coded> hevcCoded(QByteArrayView bytes, const Box& box)
{
    // The box holds a fixed header, then arrays of NAL units, each unit after its own 2-byte
    // length. The units are passed over until the first sequence parameter set, whose fields are
    // read in order up to the size; most are read just to reach the next, as their lengths vary.
    Fields f(bytes, box);
    // The configuration's header, its luma's bits a sample among it.
    f.skip(17);
    // The low three bits hold the depth less 8, so a 2 here means 10 bits a sample.
    const int bits = 8 + int(f.take(1) & 7);
    f.skip(1 + 2 + 1);
    const int arrays = int(f.take(1));
    for (int a = 0; a < arrays && f.ok(); ++a) {
        const int type = int(f.take(1) & 0x3F);
        const int count = int(f.take(2));
        for (int n = 0; n < count && f.ok(); ++n) {
            const int length = int(f.take(2));
            // Type 33 is the sequence parameter set. A unit begins with a 2-byte header, so one
            // under 3 bytes holds nothing to read.
            if (type != 33 || length < 3) {
                f.skip(length);
                continue;
            }
            // The start is kept before the skip, and the skip proves the whole unit lies in the
            // box. Only then may sliced() take it, since that does not check its bounds for the
            // caller.
            const qsizetype at = f.at();
            f.skip(length);
            if (!f.ok())
                return std::nullopt;
            Bits sps(withoutEmulationPrevention(bytes.sliced(at + 2, length - 2)));
            sps.take(4);
            const int subLayers = int(sps.take(3));
            sps.take(1);
            sps.take(88 + 8); // the general profile, tier and level
            std::vector<std::pair<bool, bool>> present;
            for (int i = 0; i < subLayers; ++i)
                present.emplace_back(sps.take(1) != 0, sps.take(1) != 0);
            // Where there are sub-layers, their flags are padded to eight pairs of bits: with 2
            // sub-layers, six pairs or 12 bits are left to pass.
            if (subLayers > 0)
                sps.take(2 * (8 - subLayers));
            for (const auto& [profile, level] : present)
                sps.take((profile ? 88 : 0) + (level ? 8 : 0));
            // The set's own number, of no use here, but its length varies and the chroma format
            // comes right after it.
            sps.golomb();
            const quint64 format = sps.golomb();
            // One more flag is present with 4:4:4 alone; leaving it unread would shift the width
            // and height by a bit.
            if (format == 3)
                sps.take(1);
            const quint64 width = sps.golomb();
            const quint64 height = sps.golomb();
            // The limit keeps the casts to int and the later products in range. This is the size
            // before any cropping the stream asks for, so it can be larger than the size shown.
            if (!sps.ok() || width == 0 || height == 0 || width > 65535 || height > 65535)
                return std::nullopt;
            return Coded{QSize(int(width), int(height)), bits,
                         chromaShare(int(std::min<quint64>(format, 3)))};
        }
    }
    return std::nullopt;
}

// An AV1 image's largest frame from its sequence header, in the OBUs given (its av1C box's, or
// the start of its data), its samples as its av1C box says them.
std::optional<Coded> av1Coded(QByteArrayView bytes, const Box& configuration, QByteArrayView obus)
{
    // Two sources are read side by side: the av1C box for the depth and the chroma, and the OBUs
    // for the size. An empty obus gives no size rather than an error, and the caller can then try
    // other bytes.
    Fields c(bytes, configuration);
    c.take(2);
    const quint64 flags = c.take(1);
    if (!c.ok())
        return std::nullopt;
    // 0x40 says more than 8 bits, and 0x20 then tells 12 from 10; without 0x40 the second flag is
    // not looked at.
    const int bits = (flags & 0x40) ? ((flags & 0x20) ? 12 : 10) : 8;
    const bool mono = flags & 0x10;
    const int subX = int((flags >> 3) & 1);
    const int subY = int((flags >> 2) & 1);
    // A box standing for the whole of obus, so that Fields checks these bytes as it does a real
    // box's payload.
    const Box all{{}, 0, obus.size()};
    Fields f(obus, all);
    while (f.ok() && f.left() > 0) {
        const quint64 header = f.take(1);
        const int type = int((header >> 3) & 0xF);
        if (header & 0x04)
            f.take(1);
        // An OBU without a size field runs to the end of what was given.
        qsizetype size = f.left();
        if (header & 0x02) {
            quint64 value = 0;
            for (int i = 0; i < 8; ++i) {
                const quint64 byte = f.take(1);
                // Seven bits a byte, the lowest first, until a byte without its top bit: 0x96 0x01
                // is 22 + 128 = 150.
                value |= (byte & 0x7F) << (7 * i);
                if (!(byte & 0x80))
                    break;
            }
            // Cut to what is left, since obus may be just the first bytes of the image's data and
            // its last OBU may run on beyond them.
            size = qsizetype(std::min<quint64>(value, quint64(f.left())));
        }
        const qsizetype at = f.at();
        f.skip(size);
        // Type 1 is the sequence header; the skip above has already moved past any other OBU.
        if (type != 1)
            continue;
        Bits seq(QByteArray(obus.data() + at, size));
        seq.take(3);
        seq.take(1);
        // A reduced header goes from its level straight to the frame's size. The full one has
        // timing, decoder model and operating points between, none of them used but all to be
        // passed bit by bit, as flags decide which are there.
        const bool reduced = seq.take(1);
        if (reduced) {
            seq.take(5);
        } else {
            const bool timing = seq.take(1);
            bool decoderModel = false;
            int delayLength = 0;
            if (timing) {
                seq.take(64);
                if (seq.take(1))
                    seq.uvlc();
                decoderModel = seq.take(1);
                if (decoderModel) {
                    // Kept because the operating points below hold two delays of this many bits
                    // and a flag: a length of 10 makes 21 bits to pass.
                    delayLength = int(seq.take(5)) + 1;
                    seq.take(32 + 5 + 5);
                }
            }
            const bool displayDelay = seq.take(1);
            const int points = int(seq.take(5)) + 1;
            for (int i = 0; i < points && seq.ok(); ++i) {
                seq.take(12);
                if (seq.take(5) > 7)
                    seq.take(1);
                if (decoderModel && seq.take(1))
                    seq.take(2 * delayLength + 1);
                if (displayDelay && seq.take(1))
                    seq.take(4);
            }
        }
        // First how many bits each size takes, then the sizes, each stored less one. A width of
        // 4032 is 4031 in 12 bits, with 11 in this field. At most 16 bits are read, so a side is
        // 65536 at most and fits an int.
        const int widthBits = int(seq.take(4)) + 1;
        const int heightBits = int(seq.take(4)) + 1;
        const quint64 width = seq.take(widthBits) + 1;
        const quint64 height = seq.take(heightBits) + 1;
        if (!seq.ok())
            return std::nullopt;
        // Two chroma planes, each divided by the subsampling of both directions: 2 / (2 * 2) = 0.5
        // for 4:2:0, 2 / (2 * 1) = 1 for 4:2:2, 2 for 4:4:4.
        const double chroma = mono ? 0 : 2.0 / ((subX + 1) * (subY + 1));
        return Coded{QSize(int(width), int(height)), bits, chroma};
    }
    return std::nullopt;
}

// An item's data, as iloc says where it lies.
struct Extent {
    // Counted from the file's start or from idat's payload, as the location's method says.
    quint64 offset = 0;
    quint64 length = 0;
};
struct Location {
    int method = 0; // 0: in the file, 1: in idat
    std::vector<Extent> extents;
};

// What readMeta gathers, by item number where the boxes speak of items. The boxes kept here hold
// offsets into the bytes readMeta was given, so those bytes must be at hand whenever a property or
// idat is read.
struct Meta {
    quint32 primary = 0;
    std::map<quint32, QByteArray> types;
    std::map<quint32, Location> locations;
    std::vector<Box> properties;                      // ipco's, in order from 1
    std::map<quint32, std::vector<int>> associations; // properties by item, from 0
    std::map<quint32, std::vector<quint32>> tiles;    // dimg references
    std::optional<Box> idat;
};

// Fills meta from the child boxes in whatever order they come, since nothing is looked up until
// all are read. It does not check that the boxes agree with one another: an association may name a
// property that is not there, and the lookups have to allow for that.
bool readMeta(QByteArrayView bytes, const Box& metaBox, Meta& meta)
{
    // A full box: its version and flags first.
    const auto children = boxesIn(bytes, metaBox.payload + 4, metaBox.payload + metaBox.size);
    // With a payload under 4 bytes the range above starts past its end and gives an empty list,
    // not a failure, so the size is tested as well.
    if (!children || metaBox.size < 4)
        return false;
    bool primary = false;
    for (const Box& box : *children) {
        Fields f(bytes, box);
        if (box.type == "pitm") {
            const quint64 version = f.take(1);
            f.take(3);
            meta.primary = quint32(f.take(version == 0 ? 2 : 4));
            primary = f.ok();
        } else if (box.type == "iinf") {
            const quint64 version = f.take(1);
            f.take(3);
            f.take(version == 0 ? 2 : 4);
            // The count was read only to get past it; the entries run to the box's end.
            const auto entries = boxesIn(bytes, f.at(), box.payload + box.size);
            if (!entries)
                return false;
            for (const Box& entry : *entries) {
                if (entry.type != "infe")
                    continue;
                Fields e(bytes, entry);
                const quint64 infeVersion = e.take(1);
                e.take(3);
                // The older versions do not carry the four-character type read below.
                if (infeVersion < 2)
                    continue;
                const quint32 id = quint32(e.take(infeVersion == 2 ? 2 : 4));
                e.take(2);
                const QByteArray type = e.type();
                if (e.ok())
                    meta.types[id] = type;
            }
        } else if (box.type == "iloc") {
            const quint64 version = f.take(1);
            f.take(3);
            const quint64 sizes = f.take(1);
            const quint64 more = f.take(1);
            // Two sizes in one byte: 0x44 means offsets and lengths of 4 bytes each. A 0 means the
            // field is absent and reads as 0, and a size above 8 makes take() fail, which refuses
            // the box.
            const int offsetSize = int(sizes >> 4), lengthSize = int(sizes & 0xF);
            const int baseSize = int(more >> 4);
            const int indexSize = version == 1 || version == 2 ? int(more & 0xF) : 0;
            const quint64 count = f.take(version < 2 ? 2 : 4);
            // The count comes from the file and may be huge, but an item takes at least 6 bytes,
            // so ok() ends the loop soon after the payload does.
            for (quint64 i = 0; i < count && f.ok(); ++i) {
                const quint32 id = quint32(f.take(version < 2 ? 2 : 4));
                Location location;
                if (version == 1 || version == 2)
                    location.method = int(f.take(2) & 0xF);
                f.take(2);
                const quint64 base = f.take(baseSize);
                const quint64 extents = f.take(2);
                for (quint64 e = 0; e < extents && f.ok(); ++e) {
                    f.take(indexSize);
                    const quint64 offset = f.take(offsetSize);
                    const quint64 length = f.take(lengthSize);
                    location.extents.push_back({base + offset, length});
                }
                meta.locations[id] = std::move(location);
            }
            if (!f.ok())
                return false;
        } else if (box.type == "iprp") {
            // A plain box with no version and flags, so its children start at the payload itself,
            // unlike those of iinf and iref.
            const auto parts = boxesIn(bytes, box.payload, box.payload + box.size);
            if (!parts)
                return false;
            for (const Box& part : *parts) {
                if (part.type == "ipco") {
                    const auto properties = boxesIn(bytes, part.payload, part.payload + part.size);
                    if (!properties)
                        return false;
                    meta.properties = *properties;
                } else if (part.type == "ipma") {
                    Fields a(bytes, part);
                    const quint64 version = a.take(1);
                    const quint64 flags = a.take(3);
                    const quint64 count = a.take(4);
                    for (quint64 i = 0; i < count && a.ok(); ++i) {
                        const quint32 id = quint32(a.take(version < 1 ? 2 : 4));
                        const quint64 links = a.take(1);
                        for (quint64 l = 0; l < links && a.ok(); ++l) {
                            // The top bit marks a property a reader must understand and is masked
                            // off; the rest is the property's number, in 7 bits or, with the flag,
                            // 15. So 0x83 is property 3, kept as index 2.
                            const quint64 link =
                                (flags & 1) ? a.take(2) & 0x7FFF : a.take(1) & 0x7F;
                            // Numbers start from 1, and 0 means no property; without this test it
                            // would be kept as index -1.
                            if (link > 0)
                                meta.associations[id].push_back(int(link) - 1);
                        }
                    }
                    if (!a.ok())
                        return false;
                }
            }
        } else if (box.type == "iref") {
            const quint64 version = f.take(1);
            f.take(3);
            const auto references = boxesIn(bytes, f.at(), box.payload + box.size);
            if (!references)
                return false;
            for (const Box& reference : *references) {
                // "dimg" ties a derived image to those it is made of: for a grid, its tiles. Other
                // references, such as a thumbnail's, do not matter here.
                if (reference.type != "dimg")
                    continue;
                Fields r(bytes, reference);
                const int idSize = version == 0 ? 2 : 4;
                const quint32 from = quint32(r.take(idSize));
                const quint64 count = r.take(2);
                for (quint64 i = 0; i < count && r.ok(); ++i)
                    meta.tiles[from].push_back(quint32(r.take(idSize)));
            }
        } else if (box.type == "idat") {
            meta.idat = box;
        }
    }
    // Without a primary item there is nothing to survey. Other missing boxes do not fail here;
    // heifSurvey finds them by what it cannot look up.
    return primary;
}

// The property of that type an item has, if any.
const Box* propertyOf(const Meta& meta, quint32 item, const char* type)
{
    // The pointer given back is into meta.properties, so it holds while that vector is left as it
    // is.
    const auto found = meta.associations.find(item);
    if (found == meta.associations.end())
        return nullptr;
    // Associations are not checked against the list of properties when read, so an index past its
    // end is passed over here. The first property of the type is the one taken.
    for (const int index : found->second)
        if (index < int(meta.properties.size()) && meta.properties[std::size_t(index)].type == type)
            return &meta.properties[std::size_t(index)];
    return nullptr;
}

// The size an item is declared to have, after the box's 4 bytes of version and flags. None where
// the property is missing, short, zero or beyond an int.
std::optional<QSize> ispeOf(QByteArrayView bytes, const Meta& meta, quint32 item)
{
    const Box* ispe = propertyOf(meta, item, "ispe");
    if (!ispe)
        return std::nullopt;
    Fields f(bytes, *ispe);
    f.take(4);
    const quint64 width = f.take(4);
    const quint64 height = f.take(4);
    if (!f.ok() || width == 0 || height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return std::nullopt;
    return QSize(int(width), int(height));
}

// Lets heifSurvey leave with a verdict in one expression. The survey goes along as far as it is
// filled, so an exit before the size is set reports none.
Survey ending(Survey survey, Verdict verdict)
{
    survey.verdict = verdict;
    return survey;
}

bool hasBrand(QByteArrayView head, const char* brand)
{
    // The major brand at 8, the compatible ones from 16 to the box's end (or the head's).
    if (head.size() < 12 || head.sliced(4, 4) != "ftyp")
        return false;
    // The shorter of the head and the box. With 32 bytes of a longer box, the brands at 16, 20, 24
    // and 28 are looked at; with a box of 24 bytes, those at 16 and 20.
    const qsizetype end = std::min<qsizetype>(head.size(), qsizetype(bigEndian(head, 0, 4)));
    if (head.sliced(8, 4) == brand)
        return true;
    for (qsizetype at = 16; at + 4 <= end; at += 4)
        if (head.sliced(at, 4) == brand)
            return true;
    return false;
}

template <std::size_t N> bool hasAny(QByteArrayView head, const std::array<const char*, N>& brands)
{
    return std::any_of(brands.begin(), brands.end(),
                       [head](const char* brand) { return hasBrand(head, brand); });
}

// The module that decodes, loaded on the first HEIF photo: libheif and its codecs do not load
// at start.
struct Module {
    QLibrary* library = nullptr; // kept loaded for the run
    HeifDecodesEntry decodes = nullptr;
    HeifDecodeEntry decode = nullptr;
};

// The first caller loads the module and others wait in call_once until it is done. A failed load
// is kept too: it is not tried again during the run, and both entries stay null.
const Module& module()
{
    static Module loaded;
    static std::once_flag once;
    std::call_once(once, [] {
        loaded.library = new QLibrary(QCoreApplication::applicationDirPath() +
                                      QStringLiteral("/" TINTAVEL_HEIF_MODULE));
        // resolve() loads the library itself if needed and gives null where it cannot, so a
        // missing module ends as a null entry.
        loaded.decodes =
            reinterpret_cast<HeifDecodesEntry>(loaded.library->resolve(HeifDecodesName));
        loaded.decode = reinterpret_cast<HeifDecodeEntry>(loaded.library->resolve(HeifDecodeName));
        // Both entries or neither, so decodesHeif and decodeHeif may each test just the one they
        // call.
        if (!loaded.decodes || !loaded.decode) {
            loaded.decodes = nullptr;
            loaded.decode = nullptr;
        }
    });
    return loaded;
}

} // namespace

bool isHeif(QByteArrayView head, HeifCoding coding)
{
    const bool av1 = hasAny(head, Av1Brands);
    if (coding == HeifCoding::Av1)
        return av1;
    return !av1 && (hasAny(head, HevcBrands) || hasAny(head, GenericBrands));
}

bool decodesHeif(HeifCoding coding)
{
    const Module& found = module();
    return found.decodes && found.decodes(coding == HeifCoding::Av1 ? 1 : 0) != 0;
}

// Goes from the file's boxes to the metadata's items, from those to the coded images' own headers,
// then checks where their data lies and adds up the memory. A step relies on the ones before it,
// and the first that fails gives the verdict. No pixel is decoded on the way.
Survey heifSurvey(QIODevice& device)
{
    Survey survey;
    // The top-level boxes: the metadata read, the rest passed over.
    const qint64 fileSize = device.size();
    std::optional<Box> metaBox;
    QByteArray meta;
    qint64 at = 0;
    while (at < fileSize) {
        if (!device.seek(at))
            return ending(survey, Verdict::Truncated);
        const QByteArray header = device.read(16);
        // Sixteen bytes are asked for, to cover both kinds of header, but the file's last box may
        // be as short as 8; all 16 are needed only for a 64-bit size.
        if (header.size() < 8)
            return ending(survey, Verdict::Truncated);
        quint64 size = bigEndian(header, 0, 4);
        qint64 headerSize = 8;
        if (size == 1) {
            if (header.size() < 16)
                return ending(survey, Verdict::Truncated);
            size = bigEndian(header, 8, 8);
            headerSize = 16;
        } else if (size == 0) {
            size = quint64(fileSize - at);
        }
        // Also what keeps the loop moving: a 64-bit size of 0 would otherwise leave at where it is
        // for ever.
        if (size < quint64(headerSize))
            return ending(survey, Verdict::Corrupt);
        if (size > quint64(fileSize - at))
            return ending(survey, Verdict::Truncated);
        if (header.sliced(4, 4) == "meta") {
            if (metaBox)
                return ending(survey, Verdict::Corrupt);
            // Tested before the read, so that a box claiming gigabytes is never taken into memory.
            if (qint64(size) > MostMetaBytes)
                return ending(survey, Verdict::TooCostly);
            if (!device.seek(at))
                return ending(survey, Verdict::Truncated);
            meta = device.read(qint64(size));
            if (meta.size() != qint64(size))
                return ending(survey, Verdict::Truncated);
            // The read began at the box's own header, so the payload starts headerSize bytes into
            // meta. The offsets readMeta finds count from there too, while iloc's extents count in
            // the file or in idat.
            metaBox = Box{"meta", headerSize, qsizetype(size) - headerSize};
        }
        at += qint64(size);
    }
    if (!metaBox)
        return ending(survey, Verdict::Corrupt);
    Meta items;
    if (!readMeta(meta, *metaBox, items))
        return ending(survey, Verdict::Corrupt);
    const auto type = items.types.find(items.primary);
    if (type == items.types.end())
        return ending(survey, Verdict::Corrupt);

    // The coded images: the primary one, or a grid's tiles.
    std::vector<quint32> coded{items.primary};
    const bool grid = type->second == "grid";
    if (grid) {
        coded = items.tiles[items.primary];
        if (coded.empty())
            return ending(survey, Verdict::Corrupt);
    }
    std::optional<QSize> shown = ispeOf(meta, items, items.primary);
    if (!shown)
        return ending(survey, Verdict::Corrupt);
    // The items whose data must be in the file. A grid has data of its own, its layout, beside its
    // tiles'.
    std::vector<quint32> read = coded;
    if (grid)
        read.push_back(items.primary);
    Coded largest;
    qint64 decoderBytes = 0;
    int bits = 8;
    // The starting values are a floor: a monochrome image is still counted as 4:2:0 when the whole
    // image's planes are summed below.
    double chroma = 0.5;
    for (const quint32 item : coded) {
        const auto itemType = items.types.find(item);
        if (itemType == items.types.end())
            return ending(survey, Verdict::Corrupt);
        const bool hevc = itemType->second == "hvc1";
        const bool av1 = itemType->second == "av01";
        // A grid's tile must be a coded image itself; a grid within a grid ends here.
        if (!hevc && !av1)
            return ending(survey, Verdict::Unsupported);
        const Box* configuration = propertyOf(items, item, hevc ? "hvcC" : "av1C");
        if (!configuration)
            return ending(survey, Verdict::Corrupt);
        std::optional<Coded> size;
        if (hevc) {
            size = hevcCoded(meta, *configuration);
        } else {
            // The sequence header in the av1C box, or else at the start of the image's data.
            const QByteArrayView obus(meta.constData() + configuration->payload + 4,
                                      std::max<qsizetype>(configuration->size - 4, 0));
            size = av1Coded(meta, *configuration, obus);
            const auto location = items.locations.find(item);
            // Some files leave the sequence header out of av1C. If neither place below gives any
            // bytes, start stays empty, av1Coded finds no size and the file is refused.
            if (!size && location != items.locations.end() && !location->second.extents.empty()) {
                const Extent first = location->second.extents.front();
                const qint64 length = qint64(std::min<quint64>(first.length, Av1HeaderBytes));
                QByteArray start;
                if (location->second.method == 1 && items.idat &&
                    first.offset + quint64(length) <= quint64(items.idat->size))
                    start = meta.mid(items.idat->payload + qsizetype(first.offset), length);
                else if (location->second.method == 0 && device.seek(qint64(first.offset)))
                    start = device.read(length);
                size = av1Coded(meta, *configuration, start);
            }
        }
        // Without its size said, a decoder's memory has no bound.
        if (!size)
            return ending(survey, Verdict::Unsupported);
        if (qint64(size->size.width()) * size->size.height() > MostPhotoPixels)
            return ending(survey, Verdict::TooLarge);
        const int sampleBytes = size->bits > 8 ? 2 : 1;
        // The costliest tile, not the sum of them all. An 8-bit 4:2:0 image of 4032 by 3024 counts
        // 12,192,768 * 1.5 * 3 = 54,867,456 bytes.
        decoderBytes = std::max<qint64>(
            decoderBytes, qint64(double(DecoderImages) * size->size.width() * size->size.height() *
                                 sampleBytes * (1 + size->chroma)));
        bits = std::max(bits, size->bits);
        chroma = std::max(chroma, size->chroma);
        // This is the last item read, whatever its size. It is used only where there is no grid,
        // and then there is just one.
        largest = *size;
    }
    // A coded image may be larger than the one shown, as codecs pad to whole blocks: 1088 rows for
    // 1080 pass. A smaller one could not fill it. A grid's tiles are each a part of the whole, so
    // they are not held to this.
    if (!grid && (largest.size.width() < shown->width() || largest.size.height() < shown->height()))
        return ending(survey, Verdict::Corrupt);

    // Where the data lies, all of it within the file.
    qint64 data = 0;
    for (const quint32 item : read) {
        const auto location = items.locations.find(item);
        if (location == items.locations.end())
            return ending(survey, Verdict::Corrupt);
        for (const Extent& extent : location->second.extents) {
            // Without an idat box the limit is 0, so an extent said to lie in it is refused unless
            // empty.
            const quint64 limit = location->second.method == 1
                                      ? (items.idat ? quint64(items.idat->size) : 0)
                                      : quint64(fileSize);
            // Written as a subtraction because offset + length could wrap around. With a limit of
            // 1000, an offset of 900 and a length of 200, 200 is over the 100 left. The first test
            // keeps the subtraction from going below zero.
            if (extent.offset > limit || extent.length > limit - extent.offset)
                return ending(survey,
                              location->second.method == 1 ? Verdict::Corrupt : Verdict::Truncated);
            data += qint64(extent.length);
        }
    }

    // As shown: cropped by its clean aperture, then turned a quarter or not.
    if (const Box* clap = propertyOf(items, items.primary, "clap")) {
        Fields f(meta, *clap);
        const quint64 widthN = f.take(4), widthD = f.take(4);
        const quint64 heightN = f.take(4), heightD = f.take(4);
        if (!f.ok() || widthD == 0 || heightD == 0)
            return ending(survey, Verdict::Corrupt);
        // The sides are fractions, rounded to the nearest pixel: 4031/2 becomes (4031 + 1) / 2 =
        // 2016. The 32-bit fields are held in 64 bits, so the sum cannot overflow.
        const quint64 width = (widthN + widthD / 2) / widthD;
        const quint64 height = (heightN + heightD / 2) / heightD;
        if (width == 0 || height == 0 || width > quint64(shown->width()) ||
            height > quint64(shown->height()))
            return ending(survey, Verdict::Corrupt);
        *shown = QSize(int(width), int(height));
    }
    bool turned = false;
    if (const Box* irot = propertyOf(items, items.primary, "irot")) {
        Fields f(meta, *irot);
        // The property counts quarter turns: 1 and 3 swap the sides, 0 and 2 do not, so the lowest
        // bit is enough for the size.
        turned = f.take(1) & 1;
    }
    const bool mirrored = propertyOf(items, items.primary, "imir") != nullptr;
    const QSize stored = *shown;
    if (turned)
        shown->transpose();
    // Set before the bound is tested, so that a photo refused as too large still tells its size.
    survey.size = *shown;
    // For a grid this is the first test of the whole image, as the one above saw single tiles.
    // Both sides are below 2^31, so their product fits 64 bits.
    if (qint64(shown->width()) * shown->height() > MostPhotoPixels)
        return ending(survey, Verdict::TooLarge);

    // What libheif holds at its peak beside its RGB image: a coded image's decoder and copy,
    // the whole image in the decoder's colours, and turned or mirrored into another.
    const qint64 pixels = qint64(stored.width()) * stored.height();
    const int sampleBytes = bits > 8 ? 2 : 1;
    // Follows from the example above: 12,192,768 * 1.5 = 18,289,152 bytes for one whole image.
    // Upright and without a grid, heldBytes is 54,867,456 + 18,289,152 = 73,156,608; turned a
    // quarter, 91,445,760.
    const qint64 planes = qint64(double(pixels) * sampleBytes * (1 + chroma));
    const qint64 copies = grid || turned || mirrored ? 2 : 1;
    survey.heldBytes = decoderBytes + copies * planes;
    // The RGB image is not in heldBytes; whoever adds up the memory multiplies the size by this.
    survey.bytesPerPixel = 3;
    survey.dataBytes = data;
    return survey;
}

OwnDecoded decodeHeif(QIODevice& device)
{
    OwnDecoded decoded;
    const Module& found = module();
    // Null where the module did not load or lacked an entry, which is told as a format not
    // supported here rather than as a broken file.
    if (!found.decode) {
        decoded.verdict = Verdict::Unsupported;
        return decoded;
    }
    QImage image;
    // The result is converted to a Verdict as it is, so the module's values must follow the order
    // of that enum, with 0 for Sound.
    decoded.verdict = Verdict(found.decode(&device, &image));
    // The image is handed on only when sound, so a caller never gets a half-made one beside a
    // failing verdict.
    if (decoded.verdict == Verdict::Sound)
        decoded.image = image;
    return decoded;
}

} // namespace tintavel
