// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_file.h"

#include "language.h"
#include "translatable.h"

#include <QFile>
#include <QFileInfo>
#include <QImageIOHandler>
#include <QImageReader>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <memory>

namespace tintavel {
namespace {

//: A photo cannot be read: %1 the file's name.
constexpr Marked Missing = TINTAVEL_TR("« %1 » : fichier introuvable.");
//: A photo cannot be read: %1 the file's name; the system refuses to open it.
constexpr Marked Unreadable = TINTAVEL_TR("« %1 » : impossible d'ouvrir le fichier.");
//: A photo cannot be read: %1 the file's name; it is no image Qt knows.
constexpr Marked NotAnImage = TINTAVEL_TR("« %1 » n'est pas une image.");
//: A photo cannot be read: %1 the file's name; the image ends before its end (a download
//: cut short).
constexpr Marked Truncated = TINTAVEL_TR("« %1 » : image tronquée.");
//: A photo cannot be read: %1 the file's name, %2 the most megapixels a photo may have.
constexpr Marked TooLarge = TINTAVEL_TR("« %1 » : image trop grande (%2 mégapixels au plus).");
//: The file chooser's filter for photos: %1 the patterns of the image files that can be read
//: ("*.jpg *.png").
constexpr Marked PhotoFiles = TINTAVEL_TR("Photos (%1)");

DecodedPhoto failed(PhotoProblem kind, Marked pattern, const QString& path)
{
    DecodedPhoto photo;
    photo.kind = kind;
    std::vector<Text> arguments{Text::verbatim(QFileInfo(path).fileName().toStdString())};
    if (kind == PhotoProblem::TooLarge)
        arguments.push_back(Text::number(std::to_string(MostPhotoPixels / 1'000'000)));
    photo.problem = shown(Text(pattern, std::move(arguments)));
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

// A JPEG ends with its end-of-image marker; one cut short does not, and its decoder fills
// what is missing with grey instead of failing.
bool endsAsJpeg(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() < 4)
        return false;
    file.seek(std::max<qint64>(0, file.size() - 64));
    return file.readAll().contains("\xFF\xD9");
}

QSize scaledTo(QSize size, int longestSide)
{
    const int longest = std::max(size.width(), size.height());
    if (longestSide <= 0 || longest <= longestSide)
        return size;
    return size.scaled(longestSide, longestSide, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
}

} // namespace

namespace {

// The reader of a photo, once what it claims has been checked: nothing is decoded yet.
struct Opened {
    std::unique_ptr<QImageReader> reader;
    QSize storedSize;
    QImageIOHandler::Transformations orientation;
    DecodedPhoto refusal; // where it cannot be read
};

Opened open(const QString& path)
{
    Opened opened;
    if (!QFileInfo::exists(path)) {
        opened.refusal = failed(PhotoProblem::Missing, Missing, path);
        return opened;
    }
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        opened.refusal = failed(PhotoProblem::Unreadable, Unreadable, path);
        return opened;
    }
    file.close();
    auto reader = std::make_unique<QImageReader>(path);
    reader->setAllocationLimit(PhotoAllocationMegabytes);
    reader->setAutoTransform(true);
    if (!reader->canRead() || !reader->size().isValid()) {
        opened.refusal = failed(PhotoProblem::NotAnImage, NotAnImage, path);
        return opened;
    }
    const QSize storedSize = reader->size();
    if (qint64(storedSize.width()) * storedSize.height() > MostPhotoPixels) {
        opened.refusal = failed(PhotoProblem::TooLarge, TooLarge, path);
        return opened;
    }
    if (reader->format() == "jpeg" && !endsAsJpeg(path)) {
        opened.refusal = failed(PhotoProblem::Truncated, Truncated, path);
        return opened;
    }
    opened.storedSize = storedSize;
    opened.orientation = reader->transformation();
    opened.reader = std::move(reader);
    return opened;
}

} // namespace

ProbedPhoto probePhoto(const QString& path)
{
    const Opened opened = open(path);
    if (!opened.reader)
        return {{}, opened.refusal.kind, opened.refusal.problem};
    return {quarterTurn(opened.orientation) ? opened.storedSize.transposed() : opened.storedSize,
            PhotoProblem::None,
            {}};
}

DecodedPhoto decodePhoto(const QString& path, const QRect& region, int longestSide)
{
    Opened opened = open(path);
    if (!opened.reader)
        return opened.refusal;
    QImageReader& reader = *opened.reader;
    const QImageIOHandler::Transformations orientation = opened.orientation;
    const QSize storedSize = opened.storedSize;
    const QSize shownSize = quarterTurn(orientation) ? storedSize.transposed() : storedSize;
    const QRect wanted = region.isEmpty() ? QRect(QPoint(), shownSize)
                                          : region.intersected(QRect(QPoint(), shownSize));
    if (wanted.isEmpty())
        return failed(PhotoProblem::NotAnImage, NotAnImage, path);
    const QRect clip = storedRect(wanted, storedSize, orientation);
    if (clip != QRect(QPoint(), storedSize))
        reader.setClipRect(clip);
    const QSize target = scaledTo(clip.size(), longestSide);
    if (target != clip.size())
        reader.setScaledSize(target);
    // What decoding takes: only the part asked for where the format decodes parts (JPEG),
    // the whole photo otherwise, four bytes a pixel.
    const bool inParts = reader.supportsOption(QImageIOHandler::ClipRect) &&
                         reader.supportsOption(QImageIOHandler::ScaledSize);
    const QSize decoded = inParts ? target : storedSize;
    if (qint64(decoded.width()) * decoded.height() * 4 > qint64(PhotoAllocationMegabytes) << 20)
        return failed(PhotoProblem::TooLarge, TooLarge, path);

    QImage image = reader.read();
    if (image.isNull()) {
        const bool tooLarge = reader.errorString().contains(QLatin1String("limit"));
        return tooLarge ? failed(PhotoProblem::TooLarge, TooLarge, path)
                        : failed(PhotoProblem::Truncated, Truncated, path);
    }
    DecodedPhoto photo;
    photo.image = image.convertToFormat(QImage::Format_RGB888);
    photo.shownSize = shownSize;
    photo.region = wanted;
    photo.scale = double(photo.image->width()) / wanted.width();
    return photo;
}

QString photoFilesFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return shown(Text(PhotoFiles, {Text::verbatim(patterns.join(QLatin1Char(' ')).toStdString())}));
}

DecodedPhoto fromImage(const QImage& image, const QRect& region, int longestSide)
{
    DecodedPhoto photo;
    if (image.isNull()) {
        photo.kind = PhotoProblem::NotAnImage;
        return photo;
    }
    const QRect wanted = region.isEmpty() ? image.rect() : region.intersected(image.rect());
    QImage part = image.copy(wanted);
    const QSize target = scaledTo(part.size(), longestSide);
    if (target != part.size())
        part = part.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    photo.image = part.convertToFormat(QImage::Format_RGB888);
    photo.shownSize = image.size();
    photo.region = wanted;
    photo.scale = double(photo.image->width()) / wanted.width();
    return photo;
}

} // namespace tintavel
