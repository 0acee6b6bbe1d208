// SPDX-License-Identifier: GPL-3.0-or-later
// Photos as hostile as any file: only the raster formats of photos reach a decoder, known by
// what they hold whatever their name (an SVG, a PDF refused before any decoder sees them);
// damage is seen as damage and data after an image's end as none; decompression bombs and
// files made to hold a decoder up are refused before they are decoded, and the worst file each
// format's bounds let through decodes within them; a part one pixel wide is scaled by its
// height; names are shown with their control characters escaped and opened as the bytes they
// are; the core takes any two points. `photo_input_test --decode FILE` decodes one file as the
// photo window does and prints the memory and time it took, for the test to run in a process
// of its own.
#include "hostile_photos.h"
#include "language.h"
#include "photo_file.h"
#include "photo_formats.h"
#include "photo_reader.h"
#include "photo_reading.h"
#include "photo_source.h"
#include "qt_test_support.h"
#include "synthetic_photo.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/resource.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <unistd.h>

using namespace tintavel;
using namespace tintavel::testing;

namespace {

// The photo window's largest picture of a photo: the whole decoded no larger than this.
constexpr int WindowSide = 4096;

// A photo the tests make: yellow violet red gold on a beige body, 400 x 300, its ends at
// (110, 150) and (290, 150).
QImage madePhoto()
{
    Scene scene;
    scene.bands = bandsOf({PaintYellow, PaintViolet, PaintRed, PaintGold});
    scene.noise = 2;
    const SyntheticPhoto photo(scene);
    return QImage(photo.bytes().data(), scene.width, scene.height, scene.width * 3,
                  QImage::Format_RGB888)
        .copy();
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

quint32 bigEndian(const QByteArray& bytes, qsizetype at)
{
    return quint32(quint8(bytes[at])) << 24 | quint32(quint8(bytes[at + 1])) << 16 |
           quint32(quint8(bytes[at + 2])) << 8 | quint8(bytes[at + 3]);
}

QByteArray gzipOf(const QByteArray& bytes)
{
    // A gzip member around zlib's deflate stream (qCompress adds a length and zlib's header
    // and check, which gzip has not: a decoder of SVGZ takes it by its magic all the same).
    return QByteArray("\x1F\x8B\x08\0\0\0\0\0\0\x03", 10) + qCompress(bytes, 9).mid(6);
}

// Files that are no photo, whatever their name says.
const QByteArray SvgWithText =
    "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" "
    "width=\"400\" height=\"300\"><text x=\"10\" y=\"20\">4k7</text></svg>\n";

QByteArray svgLinking(const QString& path)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
           "width=\"400\" height=\"300\"><image width=\"400\" height=\"300\" xlink:href=\"file://" +
           QFile::encodeName(path) + "\"/></svg>\n";
}

// A JPEG's bytes from its first byte to its end marker.
QByteArray jpegOf(const QImage& image, bool progressive = false)
{
    return encoded(image, "JPEG", 90, progressive);
}

// The worst file of each format its bounds let through, as the tests make it, and how it is
// decoded: whole, as the photo window shows it, or a part around a body in its middle, as the
// window and the command read it.
struct Worst {
    const char* name;
    const char* file;
    bool whole;
    QByteArray (*make)();
};

// A progressive JPEG's refining scans cost libjpeg most a byte: the largest repeated up to the
// bound on a progressive file's data.
QByteArray heavyScans()
{
    const QByteArray base = jpegOf(busyPicture(4000, 4000), true);
    const qsizetype scan = largestScan(base).size();
    return withScanRepeated(base, int(((qint64(47) << 20) - base.size()) / scan));
}

// An image the size of `side` squared, the size the formats' bounds let through whole.
QImage plain(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    image.fill(QColor(150, 140, 125));
    return image;
}

const Worst WorstFiles[] = {
    // libjpeg holds every coefficient of a progressive image whatever part is asked: the
    // largest that keeps within the memory bound (its data short: libjpeg holds them all
    // the same).
    {"JPEG, coefficients held whole, a part", "coefficients.jpg", false,
     [] { return claimingSize(jpegOf(busyPicture(64, 64), true), 8900, 8900); }},
    {"JPEG, coefficients held whole, shown whole", "coefficients.jpg", true,
     [] { return claimingSize(jpegOf(busyPicture(64, 64), true), 7400, 7400); }},
    {"JPEG, refining scans to their bound", "scans.jpg", false, heavyScans},
    // The largest 8-bit image the window shows, and compressed text to its bound.
    {"PNG, image and text to their bounds", "large.png", true,
     [] { return withCompressedText(encoded(plain(6000), "PNG"), qint64(15) << 20); }},
    // Codes that stand for as many pixels as the bound lets.
    {"GIF, codes to their bound", "codes.gif", true,
     [] { return codeBombGif(4000, 4000, 250'000'000); }},
    {"WebP, lossless", "large.webp", true,
     [] { return encoded(busyPicture(5000, 5000), "WEBP", 100); }},
    // The largest the bound on a file's data lets through.
    {"TIFF", "large.tiff", true, [] { return encoded(busyPicture(6400, 6400), "TIFF"); }},
    {"BMP", "large.bmp", true, [] { return encoded(plain(6400), "BMP"); }},
    // libheif decodes the whole image whatever part is asked: the largest the bound lets
    // through, shown whole and read in part.
    {"HEIC, shown whole", "large.heic", true,
     [] { return heifOf(busyPicture(5950, 4460), false, 60); }},
    {"HEIC, a part", "large.heic", false,
     [] { return heifOf(busyPicture(5950, 4460), false, 60); }},
};

} // namespace

class PhotoInputTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QByteArray jpeg, progressive, png, gif, heic, avif;

    QString at(const QString& name) const { return scratch.filePath(name); }
    // Decoded as the photo window decodes a photo to show it.
    static DecodedPhoto decoded(const QByteArray& bytes)
    {
        return decodeSource(PhotoSource::inMemory(bytes), {}, WindowSide);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        jpeg = jpegOf(madePhoto());
        progressive = jpegOf(madePhoto(), true);
        png = encoded(madePhoto(), "PNG");
        gif = gifOf(madePhoto());
        QVERIFY(!jpeg.isEmpty() && !progressive.isEmpty() && !png.isEmpty());
        heic = heifOf(madePhoto());
        avif = heifOf(madePhoto(), true);
        QVERIFY2(!heic.isEmpty() && !avif.isEmpty(), "heif-enc (libheif-examples) made no HEIF");
    }
    void init() { failOnWarnings(); }

    // A photo is known by what it holds, whatever its name; anything else reaches no decoder.
    void recognisedByWhatItHolds_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("format");
        QTest::newRow("JPEG named .png") << jpeg << "photo.png"
                                         << "JPEG";
        QTest::newRow("PNG named .jpg") << png << "photo.jpg"
                                        << "PNG";
        QTest::newRow("GIF") << gif << "photo.gif"
                             << "GIF";
        for (const char* format : {"WEBP", "TIFF", "BMP"})
            QTest::addRow("%s", format) << encoded(madePhoto(), format) << "photo" << format;
        QTest::newRow("HEIC") << heic << "IMG_0001.HEIC"
                              << "HEIC";
        QTest::newRow("AVIF") << avif << "photo.jpg"
                              << "AVIF";
        QTest::newRow("an MP4 video") << QByteArray("\0\0\0\x18"
                                                    "ftypisom\0\0\x02\0isomiso2",
                                                    24)
                                      << "video.heic"
                                      << "";
        QTest::newRow("SVG named .jpg") << SvgWithText << "drawing.jpg"
                                        << "";
        QTest::newRow("SVGZ") << gzipOf(SvgWithText) << "drawing.svgz"
                              << "";
        QTest::newRow("PDF") << QByteArray("%PDF-1.7\n%\xE2\xE3\xCF\xD3\n") << "a.pdf"
                             << "";
        QTest::newRow("text that starts as a bitmap would")
            << QByteArray("BM are my initials, and this is no bitmap at all") << "bm.bmp"
            << "";
        QTest::newRow("XBM") << QByteArray("#define a_width 8\n#define a_height 8\n") << "a.xbm"
                             << "";
        QTest::newRow("nothing") << QByteArray() << "empty.jpg"
                                 << "";
    }
    void recognisedByWhatItHolds()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, name);
        QFETCH(QString, format);
        const PhotoFormat* found = formatOf(bytes.left(PhotoHeadBytes));
        QCOMPARE(found ? QString::fromLatin1(found->name.data(), qsizetype(found->name.size()))
                       : QString(),
                 format == QLatin1String("WEBP") ? QStringLiteral("WebP") : format);
        QVERIFY(write(at(name), bytes));
        const DecodedPhoto photo = decodePhoto(at(name), {}, WindowSide);
        if (format.isEmpty()) {
            QCOMPARE(photo.kind, PhotoProblem::NotAPhoto);
            QVERIFY2(photo.problem.contains(QStringLiteral("n'est pas une photo JPEG, PNG")),
                     qPrintable(photo.problem));
        } else {
            QVERIFY2(photo.image, qPrintable(photo.problem));
            QCOMPARE(photo.image->size(), QSize(400, 300));
        }
    }

    // A phone's photo shows as it was taken: the rotation and mirroring its HEIF's metadata
    // says are applied, as libheif applies them (a red corner drawn top left goes where they
    // take it); the size the file says is the size shown, before a decoder runs.
    void heifTurnedAndMirrored_data()
    {
        QTest::addColumn<QByteArray>("type");
        QTest::addColumn<int>("value");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("corner");
        QTest::newRow("as stored") << QByteArray() << 0 << QSize(400, 300) << QPoint(0, 0);
        QTest::newRow("a quarter anticlockwise")
            << QByteArray("irot") << 1 << QSize(300, 400) << QPoint(0, 1);
        QTest::newRow("half a turn") << QByteArray("irot") << 2 << QSize(400, 300) << QPoint(1, 1);
        QTest::newRow("three quarters anticlockwise")
            << QByteArray("irot") << 3 << QSize(300, 400) << QPoint(1, 0);
        // libheif 1.15 reads imir's axis 0 as a flip top to bottom, 1 as left to right.
        QTest::newRow("mirrored, axis 0")
            << QByteArray("imir") << 0 << QSize(400, 300) << QPoint(0, 1);
        QTest::newRow("mirrored, axis 1")
            << QByteArray("imir") << 1 << QSize(400, 300) << QPoint(1, 0);
    }
    void heifTurnedAndMirrored()
    {
        QFETCH(QByteArray, type);
        QFETCH(int, value);
        QFETCH(QSize, size);
        QFETCH(QPoint, corner);
        QImage marked = madePhoto();
        QPainter(&marked).fillRect(0, 0, 40, 40, Qt::red);
        QByteArray bytes = heifOf(marked);
        if (!type.isEmpty())
            bytes = withHeifProperty(bytes, type, char(value));
        QVERIFY(!bytes.isEmpty());
        QVERIFY(write(at(QStringLiteral("turned.heic")), bytes));
        QCOMPARE(probePhoto(at(QStringLiteral("turned.heic"))).shownSize, size);
        const DecodedPhoto photo = decoded(bytes);
        QVERIFY2(photo.image, qPrintable(shown(photo.why)));
        QCOMPARE(photo.image->size(), size);
        const QPoint red(corner.x() ? size.width() - 10 : 10, corner.y() ? size.height() - 10 : 10);
        const QColor seen = photo.image->pixelColor(red);
        QVERIFY2(seen.red() > 200 && seen.green() < 60 && seen.blue() < 60,
                 qPrintable(seen.name()));
    }

    // SVGs that would crash the command (text needs fonts), hang it (an image that is a FIFO)
    // or read any file they name are refused before any decoder sees them: this returns at
    // once, on the command's thread as on the window's.
    void drawingsNeverDecoded()
    {
        const QString fifo = at(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        for (const QByteArray& drawing :
             {SvgWithText, gzipOf(SvgWithText), svgLinking(fifo), svgLinking("/dev/stdin")}) {
            const DecodedPhoto photo = decoded(drawing);
            QCOMPARE(photo.kind, PhotoProblem::NotAPhoto);
            QVERIFY(shown(photo.why).startsWith(QStringLiteral("L'image n'est pas une photo")));
        }
        // The FIFO itself is no file to read: refused without waiting for a writer.
        QCOMPARE(decodePhoto(fifo, {}).kind, PhotoProblem::Unreadable);
    }

    // Damage is what the decoder or the file's own structure says, whatever bytes end the file;
    // data after a whole image's end is none.
    void damageSeenAsDamage_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        const auto half = [](const QByteArray& b) { return b.left(b.size() / 2); };
        const int none = int(PhotoProblem::None);
        const int truncated = int(PhotoProblem::Truncated);
        const int corrupt = int(PhotoProblem::Corrupt);
        QTest::newRow("JPEG cut short") << half(jpeg) << truncated;
        // libjpeg finds its scan ending early: "premature end of data segment".
        QTest::newRow("JPEG cut short, its end marker put back")
            << half(jpeg) + "\xFF\xD9" << corrupt;
        QTest::newRow("progressive JPEG cut short, its end marker put back")
            << half(progressive) + "\xFF\xD9" << corrupt;
        // Ones, which no Huffman code is made of alone (and no 0xFF, which would be a marker).
        QByteArray scrambled = jpeg;
        scrambled.replace(scrambled.size() / 2, 64, QByteArray(64, '\xFE'));
        QTest::newRow("JPEG scrambled in its scan") << scrambled << corrupt;
        QTest::newRow("JPEG, a phone's motion video after its end")
            << jpeg + QByteArray(2'000'000, '\xFF') + "ftypmp42" << none;
        QTest::newRow("JPEG, a second image after its end") << jpeg + jpeg << none;
        QTest::newRow("PNG cut short") << half(png) << truncated;
        const qsizetype end = png.lastIndexOf("IEND") - 4;
        QTest::newRow("PNG cut short, its end put back")
            << png.left(33) + png.mid(33, (end - 33) / 2) + png.mid(end) << truncated;
        // Its chunks whole, but the image data in them half of it: libpng says so.
        const qsizetype data = png.indexOf("IDAT") - 4;
        const QByteArray rows = png.mid(data + 8, qsizetype(bigEndian(png, data)));
        QTest::newRow("PNG of half its image data, in whole chunks")
            << png.left(data) + pngChunk("IDAT", rows.left(rows.size() / 2)) + png.mid(end)
            << corrupt;
        QTest::newRow("PNG, data after its end") << png + QByteArray(100'000, 'x') << none;
        QTest::newRow("GIF cut in half") << half(gif) << truncated;
        QTest::newRow("GIF cut in half, its trailer put back") << half(gif) + ";" << truncated;
        QTest::newRow("GIF, data after its end") << gif + QByteArray(1000, '\0') << none;
        for (const char* format : {"WEBP", "TIFF", "BMP"})
            QTest::addRow("%s cut short", format)
                << half(encoded(madePhoto(), format)) << truncated;
        QTest::newRow("HEIC cut short") << half(heic) << truncated;
        QTest::newRow("AVIF cut short") << half(avif) << truncated;
        QTest::newRow("HEIC, data after its end") << heic + QByteArray(1000, '\0') << none;
        // Its metadata saying more than its coded image holds.
        QByteArray claiming = heic;
        const qsizetype ispe = claiming.indexOf("ispe");
        claiming.replace(ispe + 8, 8, QByteArray("\0\0\x4E\x20\0\0\x4E\x20", 8));
        QTest::newRow("HEIC claiming more than its coding holds") << claiming << corrupt;
        QByteArray noMeta = heic;
        noMeta.replace(noMeta.indexOf("meta"), 4, "free");
        QTest::newRow("HEIC without its metadata") << noMeta << corrupt;
    }
    void damageSeenAsDamage()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        const DecodedPhoto photo = decoded(bytes);
        QCOMPARE(int(photo.kind), problem);
        QCOMPARE(photo.image.has_value(), problem == int(PhotoProblem::None));
    }

    // What the decoders say while they decode is the verdict: Qt's allocation limit met is a
    // photo too large (not one cut short), libjpeg's words for damage are damage, its notes
    // and libpng's are nothing.
    void decodersWordsAsVerdicts_data()
    {
        QTest::addColumn<QByteArray>("category");
        QTest::addColumn<QString>("words");
        QTest::addColumn<int>("problem");
        QTest::newRow("Qt's allocation limit")
            << QByteArray("qt.gui.imageio")
            << "QImageIOHandler: Rejecting image as it exceeds the current allocation limit of "
               "256 megabytes"
            << int(PhotoProblem::TooLarge);
        QTest::newRow("the file ends")
            << QByteArray("qt.gui.imageio.jpeg") << "Premature end of JPEG file"
            << int(PhotoProblem::Truncated);
        QTest::newRow("a scan ends early")
            << QByteArray("qt.gui.imageio.jpeg")
            << "Corrupt JPEG data: premature end of data segment" << int(PhotoProblem::Corrupt);
        QTest::newRow("bytes where a marker should be")
            << QByteArray("qt.gui.imageio.jpeg")
            << "Corrupt JPEG data: 1234 extraneous bytes before marker 0xd9"
            << int(PhotoProblem::Corrupt);
        QTest::newRow("a progression that makes no sense")
            << QByteArray("qt.gui.imageio.jpeg")
            << "Inconsistent progression sequence for component 0 coefficient 1"
            << int(PhotoProblem::Corrupt);
        QTest::newRow("a colour profile badly cut")
            << QByteArray("qt.gui.imageio.jpeg") << "Corrupt JPEG data: bad ICC marker"
            << int(PhotoProblem::None);
        QTest::newRow("an old JFIF revision")
            << QByteArray("qt.gui.imageio.jpeg") << "Warning: unknown JFIF revision number 3.01"
            << int(PhotoProblem::None);
        QTest::newRow("libpng's note of a known profile")
            << QByteArray("qt.gui.imageio") << "libpng warning: iCCP: known incorrect sRGB profile"
            << int(PhotoProblem::None);
    }
    void decodersWordsAsVerdicts()
    {
        QFETCH(QByteArray, category);
        QFETCH(QString, words);
        QFETCH(int, problem);
        QCOMPARE(int(problemToldBy(category, words)), problem);
    }

    // Files made to exhaust memory or time are refused before they are decoded, each by what
    // its decoder would hold or do, and a Qt limit met is named as the size it is.
    void bombsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("problem");
        const int large = int(PhotoProblem::TooLarge);
        const int costly = int(PhotoProblem::TooCostly);
        const QByteArray small = jpegOf(busyPicture(64, 64), true);
        QTest::newRow("progressive JPEG of 641 bytes claiming 20000 x 20000")
            << claimingSize(small, 20000, 20000) << large;
        QTest::newRow("progressive JPEG claiming 9000 x 9000, its coefficients past the bound")
            << claimingSize(small, 9000, 9000) << large;
        QTest::newRow("baseline JPEG claiming 30000 x 30000, past the pixels")
            << claimingSize(jpeg, 30000, 30000) << large;
        QTest::newRow("progressive JPEG of 4000 scans over 64 megapixels")
            << withScanRepeated(claimingSize(small, 8000, 8000), 4000) << costly;
        QByteArray arithmetic = jpeg;
        arithmetic[jpegMarkers(arithmetic, '\xC0').front() + 1] = '\xC9';
        QTest::newRow("arithmetic-coded JPEG") << arithmetic << int(PhotoProblem::Unsupported);
        QTest::newRow("PNG claiming 100000 x 100000") << claimingPng(100000, 100000) << large;
        QTest::newRow("16-bit PNG of 8000 x 8000, over Qt's allocation limit")
            << claimingPng(8000, 8000, 16) << large;
        QTest::newRow("PNG with compressed text past its bound")
            << withCompressedText(png, qint64(24) << 20) << costly;
        QTest::newRow("GIF whose codes stand for a billion pixels")
            << codeBombGif(400, 300, 1'000'000'000) << costly;
        QByteArray screen = gif;
        screen[6] = screen[7] = screen[8] = screen[9] = '\xFF';
        QTest::newRow("GIF claiming a screen of 65535 x 65535") << screen << large;
        // libheif decodes a whole image in its coding's colours, then in RGB.
        QTest::newRow("HEIC of 6400 x 4800, over the memory bound")
            << heifOf(plain(6400).scaled(6400, 4800), false, 30) << large;
    }
    void bombsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, problem);
        const DecodedPhoto photo = decoded(bytes);
        QCOMPARE(int(photo.kind), problem);
        QVERIFY(!photo.image);
    }

    // The worst file of each format that its bounds let through decodes within the memory
    // bound (its peak measured in a process of its own), and in no more than a few seconds.
    void worstOfEachFormat_data()
    {
        QTest::addColumn<int>("index");
        for (std::size_t i = 0; i < std::size(WorstFiles); ++i)
            QTest::newRow(WorstFiles[i].name) << int(i);
    }
    void worstOfEachFormat()
    {
        QFETCH(int, index);
        const Worst& worst = WorstFiles[index];
        const QString path = at(QLatin1String(worst.file));
        QVERIFY(write(path, worst.make()));
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(),
                    {worst.whole ? QStringLiteral("--decode") : QStringLiteral("--read"), path});
        QVERIFY(child.waitForFinished(180000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList figures =
            QString::fromLatin1(child.readAllStandardOutput()).trimmed().split(QLatin1Char(' '));
        QCOMPARE(figures.size(), 3);
        // Let through by the bounds, whatever the decoder then says of the data.
        QVERIFY2(
            !figures[2].endsWith(QLatin1Char(':') + QString::number(int(PhotoProblem::TooLarge))) &&
                !figures[2].endsWith(QLatin1Char(':') +
                                     QString::number(int(PhotoProblem::TooCostly))),
            qPrintable(figures[2]));
        const double megabytes = figures[0].toDouble() / 1024;
        const double seconds = figures[1].toDouble() / 1000;
        qInfo("%s (%lld bytes): %.0f MB and %.2f s to decode (%s)", worst.name,
              qint64(QFileInfo(path).size()), megabytes, seconds, qPrintable(figures[2]));
        QFile::remove(path);
#ifdef TINTAVEL_SANITIZED
        qInfo("(the bounds hold without the sanitizers)");
#else
        QVERIFY2(megabytes <= PhotoAllocationMegabytes, qPrintable(figures.join(' ')));
        // A bound of its own kind, far above what each takes, against a bound lost.
        QVERIFY2(seconds < 10, qPrintable(figures.join(' ')));
#endif
    }

    // A part one pixel wide is scaled by its height too: a 1 x 999999 PNG is read at the
    // scale a body of that length is read at, and the reader's work stays within its pixels.
    void narrowPhotoScaledBothWays()
    {
        QImage narrow(1, 999'999, QImage::Format_RGB32);
        narrow.fill(QColor(200, 180, 150));
        const QString path = at(QStringLiteral("narrow.png"));
        QVERIFY(narrow.save(path));
        const QPointF first(0.5, 0), second(0.5, 999'999);
        const DecodedPhoto part = decodeAround(path, first, second);
        QVERIFY2(part.image, qPrintable(part.problem));
        QCOMPARE(part.scaleX, 1.0);
        QVERIFY(std::abs(part.scaleY - LongestBodyRead / 999'999.0) < 1e-5);
        QVERIFY(part.image->height() < 2 * LongestBodyRead);
        const PhotoReading reading = readPhotoFile(path, first, second);
        QCOMPARE(reading.kind, PhotoProblem::None);
        QCOMPARE(reading.result.failure, photo::Failure::NoBody);
    }

    // Names shown on one line: every control and direction mark, every byte that is no UTF-8,
    // and the backslash that starts an escape, written out; the rest as it is.
    void namesEscaped_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("accents and an emoji") << QByteArray("Résistance 4k7 \xF0\x9F\x93\xB7.jpg")
                                              << QStringLiteral("Résistance 4k7 \U0001F4F7.jpg");
        QTest::newRow("a newline") << QByteArray("a\nb.jpg") << QStringLiteral("a\\x0Ab.jpg");
        QTest::newRow("an escape sequence")
            << QByteArray("\x1B[31mred.jpg") << QStringLiteral("\\x1B[31mred.jpg");
        QTest::newRow("a backslash")
            << QByteArray("a\\x0Ab.jpg") << QStringLiteral("a\\\\x0Ab.jpg");
        QTest::newRow("Latin-1, not UTF-8")
            << QByteArray("caf\xE9.jpg") << QStringLiteral("caf\\xE9.jpg");
        QTest::newRow("an overlong slash")
            << QByteArray("a\xC0\xAF.jpg") << QStringLiteral("a\\xC0\\xAF.jpg");
        QTest::newRow("a surrogate")
            << QByteArray("a\xED\xA0\x80.jpg") << QStringLiteral("a\\xED\\xA0\\x80.jpg");
        QTest::newRow("a right-to-left override")
            << QByteArray("photo\xE2\x80\xAEgpj.exe") << QStringLiteral("photo\\u202Egpj.exe");
        QTest::newRow("a C1 control") << QByteArray("a\xC2\x9B"
                                                    "b")
                                      << QStringLiteral("a\\x9Bb");
    }
    void namesEscaped()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, shown);
        QCOMPARE(escapedName(name), shown);
        QCOMPARE(PhotoSource::nativeFile("/tmp/folder/" + name).shownName(), shown);
    }

    // A file whose name is not UTF-8 is opened as the bytes it is; a folder, a FIFO or a device
    // is no photo file, and none is waited on.
    void filesAsTheSystemNamesThem()
    {
        const QByteArray latin1 = QFile::encodeName(scratch.path()) + "/caf\xE9.jpg";
        const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, jpeg.constData(), size_t(jpeg.size())), ssize_t(jpeg.size()));
        ::close(fd);
        const DecodedPhoto photo = decodeSource(PhotoSource::nativeFile(latin1), {}, 0);
        QVERIFY(photo.image);
        QCOMPARE(probePhoto(PhotoSource::nativeFile(latin1)).shownSize, QSize(400, 300));
        for (const QByteArray& path :
             {QFile::encodeName(scratch.path()), QByteArray("/dev/zero"), QByteArray("/dev/tty")})
            QCOMPARE(decodeSource(PhotoSource::nativeFile(path), {}, 0).kind,
                     PhotoProblem::Unreadable);
        QCOMPARE(decodeSource(PhotoSource::nativeFile(latin1 + ".none"), {}, 0).kind,
                 PhotoProblem::Missing);
        // Qt's own folder removal cannot name it.
        QCOMPARE(::unlink(latin1.constData()), 0);
    }

    // The core takes any two points, NaN and infinities among them, and answers a failure
    // where it cannot work between them (no undefined behaviour: UBSan runs this too).
    void coreTakesAnyEnds_data()
    {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<bool>("aBody");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const double most = std::numeric_limits<double>::max();
        QTest::newRow("the body's ends") << 110.0 << 150.0 << 290.0 << 150.0 << true;
        QTest::newRow("NaN") << nan << 150.0 << 290.0 << 150.0 << false;
        QTest::newRow("both NaN") << nan << nan << nan << nan << false;
        QTest::newRow("infinity") << 110.0 << 150.0 << inf << 150.0 << false;
        QTest::newRow("minus infinity") << -inf << -inf << 290.0 << 150.0 << false;
        QTest::newRow("the largest double") << 110.0 << 150.0 << most << most << false;
        QTest::newRow("the lowest double") << -most << 150.0 << 290.0 << 150.0 << false;
        QTest::newRow("far off the photo") << 1e9 << 1e9 << 1e9 + 180 << 1e9 << false;
        QTest::newRow("just off the photo") << -10.0 << 150.0 << 290.0 << 150.0 << false;
        QTest::newRow("corner to corner") << 0.0 << 0.0 << 400.0 << 300.0 << true;
        QTest::newRow("one point") << 200.0 << 150.0 << 200.0 << 150.0 << true;
        QTest::newRow("subnormal apart") << 200.0 << 150.0 << 200.0 + 5e-324 << 150.0 << true;
    }
    void coreTakesAnyEnds()
    {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(bool, aBody);
        const QImage image = madePhoto();
        const photo::Pixels pixels{image.width(), image.height(),
                                   static_cast<std::size_t>(image.bytesPerLine()),
                                   image.constBits()};
        const photo::Result result = photo::read(pixels, {x1, y1}, {x2, y2});
        QCOMPARE(result.failure == photo::Failure::NoBody, !aBody);
        QCOMPARE(result.readings.empty(), result.failure != photo::Failure::None);
        // No pixels at all.
        QCOMPARE(photo::read(photo::Pixels{}, {x1, y1}, {x2, y2}).failure, photo::Failure::NoBody);
    }
};

namespace {

// The process's resident memory, now (VmRSS) or at its peak (VmHWM), in kilobytes.
long residentKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').front().toLong();
    return -1;
}

// In a process of its own: one file decoded whole as the photo window shows it, or a part of
// it around a body in its middle as the window and the command read it; the memory it added
// to the process at its peak (in kilobytes), the time, and what came of it, printed.
int decodeRun(const QString& path, bool whole)
{
    const ProbedPhoto probed = probePhoto(path);
    const QPointF middle = QRectF(QPointF(), QSizeF(probed.shownSize)).center();
    // The peak counted from here on (Linux clears it on "5").
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return 3;
    clear.close();
    const long before = residentKilobytes("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const DecodedPhoto photo =
        whole ? decodePhoto(path, {}, WindowSide)
              : decodeAround(path, middle - QPointF(100, 0), middle + QPointF(100, 0));
    const qint64 elapsed = clock.elapsed();
    const QString outcome =
        photo.image ? QStringLiteral("decoded") : QStringLiteral("refused:%1").arg(int(photo.kind));
    std::printf("%ld %lld %s\n", residentKilobytes("VmHWM:") - before, elapsed,
                qPrintable(outcome));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    preferOffscreen();
    QApplication app(argc, argv);
    tintavel::setUpApplication();
    QLocale::setDefault(QLocale::c());
    if (argc == 3 && (qstrcmp(argv[1], "--decode") == 0 || qstrcmp(argv[1], "--read") == 0))
        return decodeRun(QString::fromLocal8Bit(argv[2]), qstrcmp(argv[1], "--decode") == 0);
    PhotoInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "photo_input_test.moc"
