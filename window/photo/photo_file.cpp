// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_file.h"

#include "language.h"
#include "translatable.h"

#include <QIODevice>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

namespace tintavel {
namespace {

//: A photo cannot be read: %1 the file's name.
constexpr Marked Missing = TINTAVEL_TR("« %1 » : fichier introuvable.");
//: A photo cannot be read: %1 the file's name; the system refuses to open it.
constexpr Marked Unreadable = TINTAVEL_TR("« %1 » : impossible d'ouvrir le fichier.");
//: A photo cannot be read: %1 the file's name, %2 the formats of photos the program reads,
//: joined as the language joins alternatives ("JPEG, PNG ou GIF"); a drawing (SVG), a
//: document or any other file is refused so.
constexpr Marked NotAPhoto = TINTAVEL_TR("« %1 » n'est pas une photo %2.");
//: The same for an image pasted or dropped on the window: %1 the formats read ("JPEG, PNG
//: ou GIF").
constexpr Marked NotAPhotoGiven = TINTAVEL_TR("L'image n'est pas une photo %1.");
//: A photo cannot be read: %1 the file's name, %2 its format ("JPEG"), in a variant the
//: program does not read (a JPEG coded arithmetically, in 12 bits, or lossless).
constexpr Marked Unsupported = TINTAVEL_TR("« %1 » : variante de %2 que le programme ne lit pas.");
//: The same for an image pasted or dropped on the window: %1 its format ("JPEG").
constexpr Marked UnsupportedGiven =
    TINTAVEL_TR("L'image est une variante de %1 que le programme ne lit pas.");
//: A photo cannot be read: %1 the file's name; the image ends before its end (a download
//: cut short).
constexpr Marked Truncated = TINTAVEL_TR("« %1 » : image tronquée.");
//: The same for an image pasted or dropped on the window.
constexpr Marked TruncatedGiven = TINTAVEL_TR("L'image est tronquée.");
//: A photo cannot be read: %1 the file's name; its decoder found its data damaged.
constexpr Marked Corrupt = TINTAVEL_TR("« %1 » : image abîmée.");
//: The same for an image pasted or dropped on the window.
constexpr Marked CorruptGiven = TINTAVEL_TR("L'image est abîmée.");
//: A photo cannot be read: %1 the file's name, %2 the most megapixels a photo may have,
//: %3 the most memory its decoding may take, in megabytes.
constexpr Marked TooLarge =
    TINTAVEL_TR("« %1 » : image trop grande (%2 mégapixels et %3 Mo à décoder au plus).");
//: The same for an image pasted or dropped on the window: %1 the most megapixels, %2 the
//: most megabytes.
constexpr Marked TooLargeGiven =
    TINTAVEL_TR("L'image est trop grande (%1 mégapixels et %2 Mo à décoder au plus).");
//: A photo cannot be read: %1 the file's name; decoding it would take far longer than its
//: size warrants (a file made to hold a decoder up).
constexpr Marked TooCostly = TINTAVEL_TR("« %1 » : image trop lourde à décoder.");
//: The same for an image pasted or dropped on the window.
constexpr Marked TooCostlyGiven = TINTAVEL_TR("L'image est trop lourde à décoder.");
//: The file chooser's filter for photos: %1 the patterns of the image files that can be read
//: ("*.jpg *.png").
constexpr Marked PhotoFiles = TINTAVEL_TR("Photos (%1)");

// What decoders say while they decode, and what it tells of the photo. Qt's image plugins
// pass libjpeg's warnings on through Qt's messages (libjpeg says only its first); the first
// match decides, and a message matching none says nothing of the photo. libjpeg says
// "premature end of data segment" of any scan whose codes stop making sense, a file cut and
// patched or data damaged in the middle, and "premature end of JPEG file" where the file
// itself ends.
struct Told {
    std::string_view category; // where Qt files it (a prefix)
    std::string_view words;
    PhotoProblem problem;
};
constexpr std::array<Told, 7> Telling{{
    {"qt.gui.imageio", "exceeds the current allocation limit", PhotoProblem::TooLarge},
    {"qt.gui.imageio.jpeg", "Premature end of JPEG file", PhotoProblem::Truncated},
    // A colour profile badly cut into markers: the image itself is whole.
    {"qt.gui.imageio.jpeg", "bad ICC marker", PhotoProblem::None},
    {"qt.gui.imageio.jpeg", "Corrupt JPEG data", PhotoProblem::Corrupt},
    {"qt.gui.imageio.jpeg", "Invalid SOS parameters", PhotoProblem::Corrupt},
    {"qt.gui.imageio.jpeg", "Inconsistent progression", PhotoProblem::Corrupt},
    {"qt.gui.imageio.jpeg", "Huffman", PhotoProblem::Corrupt},
}};

// The messages of the thread a decode runs on, while it runs; the other threads' pass on to
// whoever handled them before.
struct Message {
    QByteArray category;
    QString words;
};
thread_local std::vector<Message>* capturing = nullptr;
std::atomic<QtMessageHandler> handledBefore{nullptr};

void handleMessage(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (capturing && type != QtFatalMsg) {
        capturing->push_back({QByteArray(context.category ? context.category : ""), message});
        return;
    }
    handledBefore.load(std::memory_order_acquire)(type, context, message);
}

class DecoderMessages {
public:
    DecoderMessages()
    {
        static std::once_flag installed;
        std::call_once(installed, [] {
            // Known before the handler takes its first message.
            handledBefore.store(qInstallMessageHandler(nullptr), std::memory_order_release);
            qInstallMessageHandler(handleMessage);
        });
        outer_ = capturing;
        capturing = &messages_;
    }
    ~DecoderMessages() { capturing = outer_; }
    DecoderMessages(const DecoderMessages&) = delete;
    DecoderMessages& operator=(const DecoderMessages&) = delete;

    // The worst the decoder said of the photo: too large, then cut short, then damaged.
    PhotoProblem verdict() const
    {
        PhotoProblem worst = PhotoProblem::None;
        const auto rank = [](PhotoProblem p) {
            return p == PhotoProblem::TooLarge    ? 3
                   : p == PhotoProblem::Truncated ? 2
                   : p == PhotoProblem::Corrupt   ? 1
                                                  : 0;
        };
        for (const Message& message : messages_) {
            const PhotoProblem told = problemToldBy(message.category, message.words);
            if (rank(told) > rank(worst))
                worst = told;
        }
        return worst;
    }

private:
    std::vector<Message> messages_;
    std::vector<Message>* outer_ = nullptr;
};

// A device read through only while its decode is wanted: once not, reads fail, and the
// decoder ends as at the end of a file.
class WantedDevice : public QIODevice {
public:
    WantedDevice(QIODevice& inner, StillWanted wanted) : inner_(inner), wanted_(std::move(wanted))
    {
        QIODevice::open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return false; }
    qint64 size() const override { return inner_.size(); }
    bool seek(qint64 position) override
    {
        return QIODevice::seek(position) && inner_.seek(position);
    }
    bool stillWanted() const { return !wanted_ || wanted_(); }

protected:
    qint64 readData(char* data, qint64 most) override
    {
        if (!stillWanted())
            return -1;
        return inner_.read(data, most);
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QIODevice& inner_;
    StillWanted wanted_;
};

DecodedPhoto refused(PhotoProblem kind, const PhotoSource& source,
                     const PhotoFormat* format = nullptr)
{
    DecodedPhoto photo;
    photo.kind = kind;
    photo.why = problemText(kind, source, format ? format->name : std::string_view());
    return photo;
}

// Whether an orientation turns the photo a quarter.
bool quarterTurn(QImageIOHandler::Transformations orientation)
{
    return orientation & QImageIOHandler::TransformationRotate90;
}

// A point of the photo as shown back in its pixels as stored, for its orientation: Qt mirrors
// and flips, then turns a quarter clockwise, or turns three quarters alone.
QPointF stored(QPointF shown, QSize storedSize, QImageIOHandler::Transformations orientation)
{
    const double w = storedSize.width();
    const double h = storedSize.height();
    if (orientation == QImageIOHandler::TransformationRotate270)
        return {w - shown.y(), shown.x()};
    QPointF p = shown;
    if (quarterTurn(orientation))
        p = {shown.y(), h - shown.x()};
    if (orientation & QImageIOHandler::TransformationMirror)
        p.setX(w - p.x());
    if (orientation & QImageIOHandler::TransformationFlip)
        p.setY(h - p.y());
    return p;
}

QRect storedRect(const QRect& shown, QSize storedSize, QImageIOHandler::Transformations orientation)
{
    const QPointF a = stored(QPointF(shown.topLeft()), storedSize, orientation);
    const QPointF b = stored(QPointF(shown.left() + shown.width(), shown.top() + shown.height()),
                             storedSize, orientation);
    return QRectF(a, b).normalized().toAlignedRect().intersected(QRect(QPoint(), storedSize));
}

// How large a part is decoded: no larger than a number of pixels a side, or at a scale.
struct Wanted {
    int longestSide = 0;
    double scale = 0;
};

QSize targetOf(QSize size, Wanted wanted)
{
    if (wanted.scale > 0 && wanted.scale < 1)
        return QSize(std::max(1, int(std::lround(size.width() * wanted.scale))),
                     std::max(1, int(std::lround(size.height() * wanted.scale))));
    const int longest = std::max(size.width(), size.height());
    if (wanted.longestSide <= 0 || longest <= wanted.longestSide)
        return size;
    return size.scaled(wanted.longestSide, wanted.longestSide, Qt::KeepAspectRatio)
        .expandedTo(QSize(1, 1));
}

qint64 bytesOf(QSize size, int perPixel)
{
    return qint64(size.width()) * size.height() * perPixel;
}

// What Qt asks of a decoder: the part of the photo as stored, the size it is scaled to, and
// the part of that kept.
struct Request {
    QRect clip;
    QSize scaled;
    QRect scaledClip;
};

// The most Qt's JPEG decoder holds at once for a request: libjpeg's own, and the image it
// decodes, which libjpeg scales by eighths as it decodes (a part only by a power of two its
// place and size divide by), then the image scaled to the size asked, then the part of it kept.
qint64 jpegPeak(QSize stored, Request request, const Survey& survey, int perPixel)
{
    const qint64 w = stored.width();
    const qint64 h = stored.height();
    QRect clip = request.clip;
    QSize scaled = request.scaled;
    QRect scaledClip = request.scaledClip;
    if (!scaledClip.isEmpty() && clip.isEmpty() && !scaled.isEmpty() && w % scaled.width() == 0 &&
        h % scaled.height() == 0) {
        const qint64 x = scaledClip.x() * w / scaled.width();
        const qint64 y = scaledClip.y() * h / scaled.height();
        clip = QRect(int(x), int(y), int((scaledClip.right() + 1) * w / scaled.width() - x),
                     int((scaledClip.bottom() + 1) * h / scaled.height() - y));
        scaled = scaledClip.size();
        scaledClip = QRect();
    }
    qint64 numerator = 1, denominator = 1;
    if (!scaled.isEmpty()) {
        if (clip.isEmpty()) {
            const double f = std::min(double(w) / scaled.width(), double(h) / scaled.height());
            numerator = std::clamp<qint64>(qint64(std::ceil(8 / f)), 1, 8);
            denominator = 8;
        } else {
            const qint64 ratio =
                std::min(clip.width() / scaled.width(), clip.height() / scaled.height());
            denominator = ratio < 2 ? 1 : ratio < 4 ? 2 : ratio < 8 ? 4 : 8;
            while (denominator > 1 && (clip.x() % denominator || clip.y() % denominator ||
                                       clip.width() % denominator || clip.height() % denominator))
                denominator /= 2;
        }
    }
    const QRect output(0, 0, int((w * numerator + denominator - 1) / denominator),
                       int((h * numerator + denominator - 1) / denominator));
    QRect decoded = output;
    if (!clip.isEmpty())
        decoded = numerator == denominator
                      ? clip.intersected(output)
                      : QRect(clip.x() / int(denominator), clip.y() / int(denominator),
                              clip.width() / int(denominator), clip.height() / int(denominator))
                            .intersected(output);
    qint64 live = bytesOf(decoded.size(), perPixel);
    qint64 peak = survey.heldBytes + live;
    if (!scaled.isEmpty() && scaled != decoded.size()) {
        peak = std::max(peak, live + bytesOf(scaled, 4));
        live = bytesOf(scaled, 4);
    }
    if (!scaledClip.isEmpty())
        peak = std::max(peak, live + bytesOf(scaledClip.size(), 4));
    return peak;
}

// The same for a decoder of whole images: its image, then the part Qt cuts out, then that
// scaled.
qint64 wholePeak(QSize stored, Request request, const Survey& survey, int perPixel)
{
    qint64 live = bytesOf(stored, perPixel);
    qint64 peak = survey.heldBytes + live;
    if (!request.clip.isEmpty()) {
        peak = std::max(peak, live + bytesOf(request.clip.size(), perPixel));
        live = bytesOf(request.clip.size(), perPixel);
    }
    if (!request.scaled.isEmpty()) {
        peak = std::max(peak, live + bytesOf(request.scaled, std::max(perPixel, 4)));
        live = bytesOf(request.scaled, std::max(perPixel, 4));
    }
    return peak;
}

// Beside what a decode's images and buffers hold: the decoder's tables, the reader's buffers,
// the scaler's rows, the allocator's slack (measured: up to 8 MB on a 400-megapixel JPEG read
// at an eighth).
constexpr qint64 DecodeOverheadBytes = qint64(16) << 20;

// What the reader hands over, once turned upright and made 8-bit RGB.
qint64 afterPeak(QSize target, bool turned)
{
    const qint64 last = bytesOf(target, 4);
    return std::max(turned ? 2 * last : last, last + bytesOf(target, 3));
}

// A photo opened, recognised and surveyed, its reader told which decoder to use and no other,
// nothing decoded yet.
struct Opened {
    std::unique_ptr<QIODevice> file;
    std::unique_ptr<WantedDevice> device;
    const PhotoFormat* format = nullptr;
    Survey survey;
    std::unique_ptr<QImageReader> reader;
    QSize storedSize;
    QImageIOHandler::Transformations orientation;
    int perPixel = 4;
    bool ready = false; // opened to its end, not called off
};

PhotoProblem problemOf(Survey::Verdict verdict)
{
    switch (verdict) {
    case Survey::Verdict::Truncated: return PhotoProblem::Truncated;
    case Survey::Verdict::Corrupt: return PhotoProblem::Corrupt;
    case Survey::Verdict::Unsupported: return PhotoProblem::Unsupported;
    case Survey::Verdict::TooCostly: return PhotoProblem::TooCostly;
    case Survey::Verdict::TooLarge: return PhotoProblem::TooLarge;
    case Survey::Verdict::Sound: break;
    }
    return PhotoProblem::None;
}

PhotoProblem open(const PhotoSource& source, const StillWanted& wanted,
                  const DecoderMessages& messages, Opened& opened)
{
    PhotoSource::Opened file = source.open();
    if (!file.device)
        return file.problem;
    opened.file = std::move(file.device);
    opened.device = std::make_unique<WantedDevice>(*opened.file, wanted);
    QIODevice& device = *opened.device;
    opened.format = formatOf(device.peek(PhotoHeadBytes));
    if (!opened.format || !isDecodable(*opened.format))
        return PhotoProblem::NotAPhoto;
    opened.survey = opened.format->survey(device);
    if (!opened.device->stillWanted() || !device.seek(0))
        return PhotoProblem::None;
    if (const PhotoProblem problem = problemOf(opened.survey.verdict);
        problem != PhotoProblem::None)
        return problem;
    if (opened.survey.dataBytes > MostPhotoDataBytes)
        return PhotoProblem::TooCostly;
    if (opened.format->decode) {
        // The program's own decoder: the survey says the size, upright.
        if (!opened.survey.size.isValid() || opened.survey.size.isEmpty())
            return PhotoProblem::Corrupt;
        opened.storedSize = opened.survey.size;
        opened.orientation = QImageIOHandler::TransformationNone;
        opened.perPixel = std::max(opened.survey.bytesPerPixel, 1);
        opened.ready = true;
        return PhotoProblem::None;
    }

    auto reader = std::make_unique<QImageReader>(&device, opened.format->qtFormat);
    reader->setAutoDetectImageFormat(false);
    reader->setDecideFormatFromContent(false);
    reader->setAllocationLimit(PhotoAllocationMegabytes);
    reader->setAutoTransform(true);
    const QSize size = reader->canRead() ? reader->size() : QSize();
    if (!size.isValid() || size.isEmpty()) {
        const PhotoProblem told = messages.verdict();
        return told != PhotoProblem::None ? told : PhotoProblem::Corrupt;
    }
    // The larger of what the decoder and the file's structure say (a GIF's frame may reach
    // past its screen).
    const QSize largest = size.expandedTo(opened.survey.size);
    if (qint64(largest.width()) * largest.height() > MostPhotoPixels)
        return PhotoProblem::TooLarge;
    const QImage::Format format = reader->imageFormat();
    const int depth = format == QImage::Format_Invalid
                          ? 0
                          : int(QImage::toPixelFormat(format).bitsPerPixel() + 7) / 8;
    opened.perPixel = std::max({depth, opened.survey.bytesPerPixel, 1});
    // Nothing said of the pixels: as many bytes as Qt's widest format takes but its floats.
    if (depth == 0 && opened.survey.bytesPerPixel == 0)
        opened.perPixel = 8;
    opened.storedSize = size;
    opened.orientation = reader->transformation();
    opened.reader = std::move(reader);
    opened.ready = true;
    return PhotoProblem::None;
}

// A decoder of the program's own decodes the whole photo in 8-bit RGB: then the part is cut out
// and the whole let go; to be scaled, it is made 32-bit (Qt scales smoothly in 32 bits) and the
// 24-bit copy let go; scaled; made 8-bit RGB again. Each step's peak within the bound.
DecodedPhoto decodeOwn(Opened& opened, const PhotoSource& source, const QRect& part, Wanted wanted)
{
    const QSize whole = opened.storedSize;
    const QSize target = targetOf(part.size(), wanted);
    const bool cut = part != QRect(QPoint(), whole);
    const bool scaled = target != part.size();
    const qint64 decoded = bytesOf(whole, opened.perPixel);
    const qint64 kept = bytesOf(part.size(), 3);
    qint64 peak = opened.survey.heldBytes + decoded;
    if (cut)
        peak = std::max(peak, decoded + kept);
    if (scaled)
        peak = std::max(
            {peak, kept + bytesOf(part.size(), 4), bytesOf(part.size(), 4) + bytesOf(target, 4)});
    peak = std::max(peak, afterPeak(target, false)) + DecodeOverheadBytes;
    if (peak > MostDecodeBytes)
        return refused(PhotoProblem::TooLarge, source);
    OwnDecoded own = opened.format->decode(*opened.device);
    if (!opened.device->stillWanted())
        return {};
    if (own.verdict != Survey::Verdict::Sound || own.image.isNull())
        return refused(own.verdict == Survey::Verdict::Sound ? PhotoProblem::Corrupt
                                                             : problemOf(own.verdict),
                       source, opened.format);
    // The photo is what was decoded, should its clean aperture round otherwise.
    const QRect region = part.intersected(own.image.rect());
    if (region.isEmpty())
        return refused(PhotoProblem::Corrupt, source);
    DecodedPhoto photo;
    photo.shownSize = own.image.size();
    photo.region = region;
    QImage image = std::exchange(own.image, QImage());
    if (region != image.rect())
        image = image.copy(region);
    const QSize size = targetOf(region.size(), wanted);
    if (size != region.size())
        image = image.convertToFormat(QImage::Format_RGB32)
                    .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    photo.image = image.convertToFormat(QImage::Format_RGB888);
    photo.scaleX = double(photo.image->width()) / region.width();
    photo.scaleY = double(photo.image->height()) / region.height();
    photo.scale = region.width() >= region.height() ? photo.scaleX : photo.scaleY;
    return photo;
}

DecodedPhoto decodeTo(const PhotoSource& source, const QRect& region, Wanted wanted,
                      const StillWanted& stillWanted)
{
    DecoderMessages messages;
    Opened opened;
    if (const PhotoProblem problem = open(source, stillWanted, messages, opened);
        problem != PhotoProblem::None)
        return refused(problem, source, opened.format);
    if (!opened.ready)
        return {}; // called off
    if (opened.format->decode) {
        const QRect whole(QPoint(), opened.storedSize);
        const QRect part = region.isEmpty() ? whole : region.intersected(whole);
        if (part.isEmpty())
            return refused(PhotoProblem::NotAPhoto, source);
        return decodeOwn(opened, source, part, wanted);
    }
    QImageReader& reader = *opened.reader;
    const QImageIOHandler::Transformations orientation = opened.orientation;
    const QSize storedSize = opened.storedSize;
    const QSize shownSize = quarterTurn(orientation) ? storedSize.transposed() : storedSize;
    const QRect whole(QPoint(), shownSize);
    const QRect part = region.isEmpty() ? whole : region.intersected(whole);
    if (part.isEmpty())
        return refused(PhotoProblem::NotAPhoto, source);
    const QRect clip = storedRect(part, storedSize, orientation);
    const QSize target = targetOf(clip.size(), wanted);

    // The request that holds least: for a JPEG, a part cut out then scaled, or the whole
    // scaled by libjpeg then the part cut out of it; for the others, what Qt does with the
    // whole image its decoder makes.
    const bool clipped = clip != QRect(QPoint(), storedSize);
    const bool scaledDown = target != clip.size();
    Request request{clipped ? clip : QRect(), scaledDown ? target : QSize(), QRect()};
    qint64 peak = 0;
    if (opened.survey.decodesParts) {
        peak = jpegPeak(storedSize, request, opened.survey, opened.perPixel);
        if (clipped && scaledDown) {
            const double sx = double(target.width()) / clip.width();
            const double sy = double(target.height()) / clip.height();
            const QSize all(std::max(1, int(std::lround(storedSize.width() * sx))),
                            std::max(1, int(std::lround(storedSize.height() * sy))));
            const QRect kept =
                QRect(QPoint(int(std::lround(clip.x() * sx)), int(std::lround(clip.y() * sy))),
                      target)
                    .intersected(QRect(QPoint(), all));
            const Request scaledFirst{QRect(), all, kept};
            const qint64 other = jpegPeak(storedSize, scaledFirst, opened.survey, opened.perPixel);
            if (!kept.isEmpty() && other < peak) {
                request = scaledFirst;
                peak = other;
            }
        }
    } else {
        peak = wholePeak(storedSize, request, opened.survey, opened.perPixel);
    }
    const QSize result = request.scaledClip.isEmpty() ? target : request.scaledClip.size();
    peak = std::max(peak, afterPeak(result, orientation != QImageIOHandler::TransformationNone)) +
           DecodeOverheadBytes;
    if (peak > MostDecodeBytes)
        return refused(PhotoProblem::TooLarge, source);
    if (!request.clip.isEmpty())
        reader.setClipRect(request.clip);
    if (!request.scaled.isEmpty())
        reader.setScaledSize(request.scaled);
    if (!request.scaledClip.isEmpty())
        reader.setScaledClipRect(request.scaledClip);

    const QImage image = reader.read();
    if (!opened.device->stillWanted())
        return {};
    if (const PhotoProblem told = messages.verdict(); told != PhotoProblem::None)
        return refused(told, source);
    if (image.isNull())
        return refused(PhotoProblem::Corrupt, source);
    DecodedPhoto photo;
    photo.image = image.convertToFormat(QImage::Format_RGB888);
    photo.shownSize = shownSize;
    photo.region = part;
    photo.scaleX = double(photo.image->width()) / part.width();
    photo.scaleY = double(photo.image->height()) / part.height();
    photo.scale = part.width() >= part.height() ? photo.scaleX : photo.scaleY;
    return photo;
}

DecodedPhoto fromImageTo(const QImage& image, const QRect& region, Wanted wanted)
{
    DecodedPhoto photo;
    if (image.isNull()) {
        photo.kind = PhotoProblem::NotAPhoto;
        return photo;
    }
    const QRect wantedPart = region.isEmpty() ? image.rect() : region.intersected(image.rect());
    // The whole image is shared, not copied.
    QImage part = wantedPart == image.rect() ? image : image.copy(wantedPart);
    const QSize target = targetOf(part.size(), wanted);
    if (target != part.size())
        part = part.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    photo.image = part.convertToFormat(QImage::Format_RGB888);
    photo.shownSize = image.size();
    photo.region = wantedPart;
    photo.scaleX = double(photo.image->width()) / wantedPart.width();
    photo.scaleY = double(photo.image->height()) / wantedPart.height();
    photo.scale = wantedPart.width() >= wantedPart.height() ? photo.scaleX : photo.scaleY;
    return photo;
}

} // namespace

PhotoProblem problemToldBy(QByteArrayView category, const QString& words)
{
    for (const Told& told : Telling)
        if (category.startsWith(QByteArrayView(told.category)) &&
            words.contains(QLatin1String(told.words)))
            return told.problem;
    return PhotoProblem::None;
}

QPointF DecodedPhoto::inPart(QPointF photo) const
{
    return {(photo.x() - region.x()) * scaleX, (photo.y() - region.y()) * scaleY};
}

QPointF DecodedPhoto::inPhoto(QPointF part) const
{
    return {region.x() + part.x() / scaleX, region.y() + part.y() / scaleY};
}

Text problemText(PhotoProblem kind, const PhotoSource& source, std::string_view format)
{
    const bool named = source.isFile();
    std::vector<Text> arguments;
    if (named)
        arguments.push_back(Text::verbatim(source.shownName().toStdString()));
    switch (kind) {
    case PhotoProblem::None: return {};
    case PhotoProblem::Missing: return Text(Missing, std::move(arguments));
    case PhotoProblem::Unreadable: return Text(Unreadable, std::move(arguments));
    case PhotoProblem::NotAPhoto: {
        std::vector<Text> names;
        for (const PhotoFormat* decodable : decodableFormats())
            names.push_back(Text::verbatim(std::string(decodable->name)));
        arguments.push_back(Text::alternatives(std::move(names)));
        return Text(named ? NotAPhoto : NotAPhotoGiven, std::move(arguments));
    }
    case PhotoProblem::Unsupported:
        arguments.push_back(Text::verbatim(std::string(format)));
        return Text(named ? Unsupported : UnsupportedGiven, std::move(arguments));
    case PhotoProblem::Truncated:
        return Text(named ? Truncated : TruncatedGiven, std::move(arguments));
    case PhotoProblem::Corrupt: return Text(named ? Corrupt : CorruptGiven, std::move(arguments));
    case PhotoProblem::TooLarge:
        arguments.push_back(Text::number(std::to_string(MostPhotoPixels / 1'000'000)));
        arguments.push_back(Text::number(std::to_string(PhotoAllocationMegabytes)));
        return Text(named ? TooLarge : TooLargeGiven, std::move(arguments));
    case PhotoProblem::TooCostly:
        return Text(named ? TooCostly : TooCostlyGiven, std::move(arguments));
    }
    return {};
}

ProbedPhoto probePhoto(const PhotoSource& source)
{
    DecoderMessages messages;
    Opened opened;
    ProbedPhoto probed;
    probed.kind = open(source, {}, messages, opened);
    if (probed.kind != PhotoProblem::None) {
        probed.why = problemText(probed.kind, source,
                                 opened.format ? opened.format->name : std::string_view());
        probed.problem = shown(probed.why);
        return probed;
    }
    probed.shownSize =
        quarterTurn(opened.orientation) ? opened.storedSize.transposed() : opened.storedSize;
    return probed;
}

ProbedPhoto probePhoto(const QString& path)
{
    return probePhoto(PhotoSource::file(path));
}

DecodedPhoto decodeSource(const PhotoSource& source, const QRect& region, int longestSide,
                          const StillWanted& wanted)
{
    return decodeTo(source, region, {longestSide, 0}, wanted);
}

DecodedPhoto decodeSourceAt(const PhotoSource& source, const QRect& region, double scale,
                            const StillWanted& wanted)
{
    return decodeTo(source, region, {0, scale}, wanted);
}

DecodedPhoto decodePhoto(const QString& path, const QRect& region, int longestSide)
{
    DecodedPhoto photo = decodeSource(PhotoSource::file(path), region, longestSide);
    if (!photo.image)
        photo.problem = shown(photo.why);
    return photo;
}

QStringList photoFilesFilters()
{
    const auto patternsOf = [](const PhotoFormat& format) {
        QStringList patterns;
        for (const QString& suffix : format.suffixes)
            patterns << QStringLiteral("*.") + suffix;
        return patterns.join(QLatin1Char(' '));
    };
    QStringList all;
    QStringList each;
    for (const PhotoFormat* format : decodableFormats()) {
        all << patternsOf(*format);
        each << QStringLiteral("%1 (%2)").arg(
            QString::fromLatin1(format->name.data(), qsizetype(format->name.size())),
            patternsOf(*format));
    }
    return QStringList{shown(
               Text(PhotoFiles, {Text::verbatim(all.join(QLatin1Char(' ')).toStdString())}))} +
           each;
}

DecodedPhoto fromImage(const QImage& image, const QRect& region, int longestSide)
{
    return fromImageTo(image, region, {longestSide, 0});
}

DecodedPhoto fromImageAt(const QImage& image, const QRect& region, double scale)
{
    return fromImageTo(image, region, {0, scale});
}

} // namespace tintavel
