// SPDX-License-Identifier: GPL-3.0-or-later
// Photos on the Qt side: files decoded safely (a bomb, a cut JPEG, no image at all refused
// with why; EXIF orientation applied), the development photos copied here read with their
// true value among the first three, and the photo window by mouse and by keyboard, a reading
// taken into the main window, photos pasted and dropped, a large photo within its memory.
// `photo_test --memory PHOTO` opens, reads and closes one photo in a window and prints the
// process's peak resident memory, for the test to run in a process of its own.
#include "accessibility.h"
#include "form1.h"
#include "hostile_photos.h"
#include "language.h"
#include "photo_band_list.h"
#include "photo_entry.h"
#include "photo_file.h"
#include "photo_reading.h"
#include "photo_view.h"
#include "photo_window.h"
#include "qt_test_support.h"
#include "synthetic_photo.h"

#include <QBuffer>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <sys/resource.h>

#include <cstdio>

using namespace tintavel;

namespace {

QString folderOfPhotos()
{
    return QStringLiteral(TINTAVEL_TEST_PHOTOS);
}

// A photo the test makes: yellow violet red gold on a beige body, 400 x 300, its ends at
// (110, 150) and (290, 150).
QImage madePhoto()
{
    testing::Scene scene;
    scene.bands = testing::bandsOf(
        {testing::PaintYellow, testing::PaintViolet, testing::PaintRed, testing::PaintGold});
    scene.noise = 2;
    const testing::SyntheticPhoto photo(scene);
    QImage image(photo.bytes().data(), scene.width, scene.height, scene.width * 3,
                 QImage::Format_RGB888);
    return image.copy();
}
const QPointF MadeFirst(110, 150);
const QPointF MadeSecond(290, 150);

// The same JPEG with an EXIF orientation: the bytes after the start-of-image marker hold an
// APP1 segment whose one tag says how to turn the stored picture to show it.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);
    const char entry[] = {1,
                          0, // one entry
                          0x12,
                          0x01, // Orientation
                          3,
                          0, // SHORT
                          1,
                          0,
                          0,
                          0, // one value
                          static_cast<char>(orientation),
                          0,
                          0,
                          0,
                          0,
                          0,
                          0,
                          0}; // no next directory
    tiff.append(entry, sizeof entry);
    QByteArray app1("Exif\0\0", 6);
    app1 += tiff;
    QByteArray segment("\xFF\xE1", 2);
    const int length = app1.size() + 2;
    segment.append(static_cast<char>(length >> 8));
    segment.append(static_cast<char>(length & 0xFF));
    segment += app1;
    return jpeg.left(2) + segment + jpeg.mid(2);
}

// A PNG that claims a size its few bytes do not hold: a decompression bomb's header.
QByteArray claimingPng(quint32 width, quint32 height)
{
    const auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray out;
        QDataStream stream(&out, QIODevice::WriteOnly);
        stream << quint32(data.size());
        out += type + data;
        // The CRC of type and data.
        quint32 crc = 0xFFFFFFFF;
        for (const char c : type + data) {
            crc ^= quint8(c);
            for (int k = 0; k < 8; ++k)
                crc = crc & 1 ? 0xEDB88320 ^ (crc >> 1) : crc >> 1;
        }
        QByteArray tail;
        QDataStream crcStream(&tail, QIODevice::WriteOnly);
        crcStream << (crc ^ 0xFFFFFFFF);
        return out + tail;
    };
    QByteArray header;
    QDataStream stream(&header, QIODevice::WriteOnly);
    stream << width << height << quint8(8) << quint8(2) << quint8(0) << quint8(0) << quint8(0);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk("IHDR", header) +
           chunk("IDAT", QByteArray::fromHex("789c030000000001")) + chunk("IEND", {});
}

QByteArray jpegOf(const QImage& image, int quality = 92)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", quality);
    return bytes;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString resultOf(TForm1& form)
{
    return form.findChild<QLabel*>(QStringLiteral("Label44"))->text();
}

// A point of the photo as the view shows it.
QPoint onView(const PhotoView& view, QPointF photo)
{
    return (photo * view.zoom()).toPoint();
}

// Opens a photo from the main window, as a drop would, and waits for it to come: whether it
// shows.
bool opens(TForm1& form, const QString& path)
{
    form.photoEntry().openFile(path);
    PhotoWindow* window = form.photoEntry().window();
    QSignalSpy shown(window, &PhotoWindow::photoShown);
    return shown.wait(60000) && shown.at(0).at(0).toBool();
}

// Chooses the entry of the next popup menu so named once it shows, noting every entry it offers.
void chooseInMenu(const QString& entry, QStringList* offered, int tries = 500)
{
    QTimer::singleShot(20, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (tries > 0)
                chooseInMenu(entry, offered, tries - 1);
            return;
        }
        offered->clear();
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator())
                continue;
            *offered << action->text();
            if (!chosen && action->text() == entry)
                chosen = action;
        }
        menu->close();
        if (chosen)
            chosen->trigger();
    });
}

// The same from the keyboard: Down until the entry, then Enter.
void chooseInMenuByKeys(const QString& entry, int tries = 500)
{
    QTimer::singleShot(20, [=] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu) {
            if (tries > 0)
                chooseInMenuByKeys(entry, tries - 1);
            return;
        }
        for (int step = 0;
             step < 40 && (!menu->activeAction() || menu->activeAction()->text() != entry); ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
}

// Whether the photo window shows a body's two ends.
bool showsEnds(PhotoWindow& window)
{
    return window.view()->ends()[0] && window.view()->ends()[1];
}

// Waits for the photo window's work (decoding, reading) to end.
bool settled(PhotoWindow& window)
{
    return QTest::qWaitFor([&window] { return !window.busy(); }, 60000);
}

// The process's threads of that name.
int threadsNamed(const QByteArray& name)
{
    int count = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(task + QStringLiteral("/comm")));
        count += comm.open(QIODevice::ReadOnly) && comm.readAll().trimmed() == name;
    }
    return count;
}

// A GIF that takes Qt's decoder most of a second, its codes standing for 250 million pixels.
QByteArray slowGif()
{
    return tintavel::testing::codeBombGif(2000, 1500, 250'000'000);
}

long peakResidentKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The most a 24-megapixel JPEG may take, opened, read and closed in a window: the photo
// shown is no larger than 4096 pixels, and is read at full size around the ends only.
constexpr long WindowBoundKilobytes = 200 * 1024;

// The photo at `path` opened, read and closed in a window in a process of its own (memoryRun
// below): its peak resident memory within the window's bound (`what` names it in the log).
void withinWindowBound(const QString& path, const char* what)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--memory"), path});
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    const long peak = QString::fromLatin1(child.readAllStandardOutput()).trimmed().toLong();
    qInfo("%s opened, read and closed in a window: peak %ld MB", what, peak / 1024);
    QVERIFY(peak > 0);
#ifdef TINTAVEL_SANITIZED
    qInfo("(the bound of %ld MB holds without the sanitizers)", WindowBoundKilobytes / 1024);
#else
    QVERIFY2(peak <= WindowBoundKilobytes, qPrintable(QString::number(peak / 1024)));
#endif
}

} // namespace

class PhotoTest : public QObject {
    Q_OBJECT

    QTemporaryDir scratch;
    QString made;   // made.jpg
    QString turned; // the same stored turned, with an EXIF orientation to show it upright

    QString at(const char* name) const { return scratch.filePath(QLatin1String(name)); }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch.isValid());
        made = at("made.jpg");
        const QByteArray jpeg = jpegOf(madePhoto());
        QVERIFY(write(made, jpeg));
        // Stored turned a quarter anticlockwise; orientation 6 turns it back clockwise.
        turned = at("turned.jpg");
        QVERIFY(write(
            turned, withOrientation(jpegOf(madePhoto().transformed(QTransform().rotate(-90))), 6)));
        QVERIFY(write(at("cut.jpg"), jpeg.left(jpeg.size() / 2)));
        QVERIFY(write(at("words.jpg"), "not a photo at all\n"));
        QVERIFY(write(at("bomb.png"), claimingPng(100000, 100000)));
        QVERIFY(write(at("heavy.png"), claimingPng(18000, 18000)));
        QImage grey = madePhoto().convertToFormat(QImage::Format_Grayscale8);
        QVERIFY(grey.save(at("grey.png")));
    }
    void init() { tintavel::testing::failOnWarnings(); }
    void cleanup() { QCOMPARE(tintavel::testing::leftoverWindows(), QStringList()); }

    // Files that are no photo, or one too large or cut short, are refused with why; nothing
    // is decoded of them.
    void decodesSafely_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("said");
        QTest::newRow("missing") << "none.jpg" << int(PhotoProblem::Missing) << "introuvable";
        QTest::newRow("a folder") << "." << int(PhotoProblem::Unreadable) << "impossible d'ouvrir";
        QTest::newRow("no image") << "words.jpg" << int(PhotoProblem::NotAPhoto)
                                  << "n'est pas une photo";
        QTest::newRow("cut short") << "cut.jpg" << int(PhotoProblem::Truncated) << "tronquée";
        QTest::newRow("a bomb") << "bomb.png" << int(PhotoProblem::TooLarge) << "trop grande";
        QTest::newRow("too heavy to decode")
            << "heavy.png" << int(PhotoProblem::TooLarge) << "trop grande";
    }
    void decodesSafely()
    {
        QFETCH(QString, file);
        QFETCH(int, problem);
        QFETCH(QString, said);
        const DecodedPhoto decoded = decodePhoto(scratch.filePath(file), {}, 1000);
        QVERIFY(!decoded.image);
        QCOMPARE(int(decoded.kind), problem);
        QVERIFY2(decoded.problem.contains(said), qPrintable(decoded.problem));
        QVERIFY(!decoded.problem.contains(QLatin1Char('\n')));
    }

    // The part decoded around the ends, with room to spare, holds the readings of ends moved
    // a little (the window reads it again at each arrow key without decoding the photo anew),
    // not of ends moved out of it, nor of a body so long it is read at another scale.
    void partDecodedHoldsNearbyEnds_data()
    {
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QTest::addColumn<bool>("held");
        QTest::newRow("the same ends") << QPointF(110, 150) << QPointF(290, 150) << true;
        QTest::newRow("moved by ten pixels") << QPointF(120, 140) << QPointF(295, 160) << true;
        QTest::newRow("moved out of the part")
            << QPointF(1500, 1000) << QPointF(1680, 1000) << false;
        QTest::newRow("a body read at a smaller scale")
            << QPointF(-900, 150) << QPointF(1300, 150) << false;
    }
    void partDecodedHoldsNearbyEnds()
    {
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        QFETCH(bool, held);
        QImage large(2400, 1600, QImage::Format_RGB888);
        large.fill(QColor(150, 140, 125));
        QPainter paint(&large);
        paint.drawImage(QPoint(0, 0), madePhoto());
        paint.end();
        const QString path = at("holds.png");
        QVERIFY(large.save(path));
        const DecodedPhoto part = decodeAround(path, {110, 150}, {290, 150}, 0.25);
        QVERIFY(part.image);
        QVERIFY(part.region.width() < large.width());
        QCOMPARE(holdsReading(part, first, second), held);
        if (held)
            QCOMPARE(readDecoded(part, first, second).result.readings.front().milliohms(),
                     readPhotoFile(path, first, second).result.readings.front().milliohms());
    }

    // The EXIF orientation is applied: the photo shows upright, its ends are where they show,
    // and the part around them is decoded from where it is stored.
    void exifOrientationApplied()
    {
        const ProbedPhoto probed = probePhoto(turned);
        QCOMPARE(probed.shownSize, QSize(400, 300));
        const DecodedPhoto whole = decodePhoto(turned, {}, 0);
        QVERIFY(whole.image);
        QCOMPARE(whole.image->size(), QSize(400, 300));
        const PhotoReading reading = readPhotoFile(turned, MadeFirst, MadeSecond);
        QVERIFY(!reading.result.readings.empty());
        QCOMPARE(reading.result.readings.front().milliohms(), 4'700'000LL);
    }

    // The development photos copied here: their true value among the first three readings.
    void developmentPhotos_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qlonglong>("milliohms");
        QTest::addColumn<QPointF>("first");
        QTest::addColumn<QPointF>("second");
        QFile labels(folderOfPhotos() + QStringLiteral("/labels.csv"));
        QVERIFY(labels.open(QIODevice::ReadOnly));
        QTextStream in(&labels);
        in.readLine();
        while (!in.atEnd()) {
            const QStringList cells = in.readLine().split(QLatin1Char(','));
            if (cells.size() < 11)
                continue;
            QTest::newRow(qPrintable(cells[0]))
                << cells[0] << qlonglong(std::llround(cells[1].toDouble() * 1000))
                << QPointF(cells[7].toDouble(), cells[8].toDouble())
                << QPointF(cells[9].toDouble(), cells[10].toDouble());
        }
    }
    void developmentPhotos()
    {
        QFETCH(QString, file);
        QFETCH(qlonglong, milliohms);
        QFETCH(QPointF, first);
        QFETCH(QPointF, second);
        const PhotoReading reading =
            readPhotoFile(folderOfPhotos() + QLatin1Char('/') + file, first, second);
        QCOMPARE(reading.kind, PhotoProblem::None);
        QStringList read;
        bool found = false;
        for (std::size_t i = 0; i < reading.result.readings.size() && i < 3; ++i) {
            found = found || reading.result.readings[i].milliohms() == milliohms;
            read << QString::number(double(reading.result.readings[i].milliohms()) / 1000);
        }
        QVERIFY2(found, qPrintable(read.join(QStringLiteral(", "))));
    }

    // JPEG's blocks and its halved colour resolution smear a band into the body beside it;
    // the parts still read, at the qualities phones and microscopes save at and below.
    void jpegCompressed_data()
    {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("blueBody");
        QTest::addColumn<qlonglong>("milliohms");
        for (const int quality : {90, 70, 50}) {
            QTest::addRow("beige, quality %d", quality) << quality << false << 4'700'000LL;
            QTest::addRow("blue, quality %d", quality) << quality << true << 10'000'000LL;
        }
    }
    void jpegCompressed()
    {
        QFETCH(int, quality);
        QFETCH(bool, blueBody);
        QFETCH(qlonglong, milliohms);
        testing::Scene scene;
        if (blueBody) {
            scene.body = {45, 115, 210};
            scene.bands =
                testing::bandsOf({testing::PaintBrown, testing::PaintBlack, testing::PaintBlack,
                                  testing::PaintRed, testing::PaintBrown});
        } else {
            scene.bands = testing::bandsOf({testing::PaintYellow, testing::PaintViolet,
                                            testing::PaintRed, testing::PaintGold});
        }
        scene.noise = 2;
        scene.fallOff = 0.2;
        const testing::SyntheticPhoto photo(scene);
        const QImage drawn(photo.bytes().data(), scene.width, scene.height, scene.width * 3,
                           QImage::Format_RGB888);
        QByteArray jpeg;
        QBuffer buffer(&jpeg);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(drawn.save(&buffer, "JPEG", quality));
        const QImage decoded = QImage::fromData(jpeg, "JPEG");
        QVERIFY(!decoded.isNull());
        const PhotoReading reading = readPhotoImage(decoded, {scene.first.x, scene.first.y},
                                                    {scene.second.x, scene.second.y});
        QCOMPARE(reading.kind, PhotoProblem::None);
        QVERIFY(!reading.result.readings.empty());
        QCOMPARE(reading.result.readings.front().milliohms(), milliohms);
    }

    // By mouse: two clicks mark the ends, the readings come at once, best first; "Prendre
    // cette lecture" puts it on the main window, every band painted, its tolerance gold. The
    // ends then show where the reader found them.
    void byMouse()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(window && window->isVisible());
        QVERIFY(settled(*window));
        PhotoView* view = window->view();
        // Beside the body, where none is found: the click waits for its second.
        QTest::mouseClick(view, Qt::LeftButton, {}, onView(*view, {110, 40}));
        QVERIFY(settled(*window));
        QCOMPARE(window->statusLine()->text(),
                 QStringLiteral("Aucun corps de résistance trouvé là : cliquez sur le corps, ou "
                                "marquez son autre bout."));
        QVERIFY(window->readingsList()->count() == 0);
        QVERIFY(view->waitingClick());
        // The second click: the ends where the two fell, read at once.
        QTest::mouseClick(view, Qt::LeftButton, {}, onView(*view, {290, 40}));
        QVERIFY(!view->waitingClick());
        QVERIFY(settled(*window));
        // Two more, on the body's ends.
        QTest::mouseClick(view, Qt::LeftButton, {}, onView(*view, MadeFirst));
        QVERIFY(settled(*window));
        QTest::mouseClick(view, Qt::LeftButton, {}, onView(*view, MadeSecond));
        QVERIFY(settled(*window));
        QVERIFY(window->readingsList()->count() > 0);
        QVERIFY2(
            window->readingsList()->item(0)->text().startsWith(QStringLiteral("4.70\u00A0kOhms")),
            qPrintable(window->readingsList()->item(0)->text()));
        QVERIFY(window->readingsList()->item(0)->text().contains(QStringLiteral("4 anneaux")));
        QVERIFY(QLineF(*view->ends()[0], MadeFirst).length() < 10);
        QVERIFY(QLineF(*view->ends()[1], MadeSecond).length() < 10);
        QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("PhotoTake")),
                          Qt::LeftButton);
        QCOMPARE(resultOf(form), QStringLiteral("4.70 kOhms"));
        // A four-band reading is its value and tolerance, as "4k7 5%" typed.
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("Label40"))->text(), QStringLiteral("5%"));
        QCOMPARE(form.findChild<QLabel*>(QStringLiteral("lbl5"))->text(),
                 QStringLiteral("Lu sur la photo ; ses autres lectures sont proposées."));
        window->close();
        QTRY_VERIFY(!form.photoEntry().window());
    }

    // One click on the body, anywhere on its middle half, finds its ends and reads it.
    void oneClick_data()
    {
        QTest::addColumn<QPointF>("click");
        QTest::newRow("the middle") << QPointF(200, 150);
        QTest::newRow("a quarter along, off the axis") << QPointF(155, 160);
        QTest::newRow("three quarters along") << QPointF(245, 145);
    }
    void oneClick()
    {
        QFETCH(QPointF, click);
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        PhotoView* view = window->view();
        QSignalSpy clicked(view, &PhotoView::clicked);
        QTest::mouseClick(view, Qt::LeftButton, {}, onView(*view, click));
        QCOMPARE(clicked.size(), 1);
        QVERIFY(settled(*window));
        QVERIFY(window->readingsList()->count() > 0);
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        // Both ends within 6 % of the body's length, either way round.
        const double length = QLineF(MadeFirst, MadeSecond).length();
        const auto near = [&](QPointF a, QPointF b) {
            return QLineF(a, MadeFirst).length() <= 0.06 * length &&
                   QLineF(b, MadeSecond).length() <= 0.06 * length;
        };
        QVERIFY(near(*view->ends()[0], *view->ends()[1]) ||
                near(*view->ends()[1], *view->ends()[0]));
        window->close();
    }

    // With no click, the part the photo shows is marked and read as it opens, for the user to
    // take or move; screen readers hear it was found.
    void partFoundAsItOpens()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(showsEnds(*window));
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        QVERIFY2(window->findChild<Announcer*>()->lastMessage().startsWith(
                     QStringLiteral("Résistance trouvée sur la photo")),
                 qPrintable(window->findChild<Announcer*>()->lastMessage()));
        // Taken as it is.
        QTest::keyClick(window->view(), Qt::Key_Return);
        QCOMPARE(resultOf(form), QStringLiteral("4.70 kOhms"));
        window->close();
        QTRY_VERIFY(!form.photoEntry().window());
        // A bare photo: nothing is marked.
        QImage bare(400, 300, QImage::Format_RGB888);
        bare.fill(QColor(150, 140, 125));
        QVERIFY(bare.save(at("bare.png")));
        QVERIFY(opens(form, at("bare.png")));
        window = form.photoEntry().window();
        QVERIFY(settled(*window));
        QVERIFY(!window->view()->ends()[0]);
        QVERIFY(window->statusLine()->text().startsWith(QStringLiteral("Cliquez sur le corps")));
        window->close();
    }

    // The marks stand beside the body, never over it: the body's pixels show as the photo's,
    // at the zoom the photo fits at and zoomed in; the title names the file.
    void marksBesideTheBody()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QCOMPARE(window->windowTitle(), QStringLiteral("made.jpg — Lire une photo — Tintavel"));
        QVERIFY(settled(*window));
        PhotoView* view = window->view();
        QVERIFY(showsEnds(*window));
        // The focus frame, at the view's edge, left out.
        window->findChild<QPushButton*>(QStringLiteral("PhotoClose"))->setFocus();
        for (int zoomedIn = 0; zoomedIn < 2; ++zoomedIn) {
            if (zoomedIn)
                view->setZoom(3);
            PhotoView plain;
            plain.setPhoto(*decodePhoto(made, {}, 0).image, view->photoSize());
            plain.setZoom(view->zoom());
            const QImage marked = view->grab().toImage();
            const QImage bare = plain.grab().toImage();
            // The body, its outline left aside.
            const double half = 0.17 * QLineF(MadeFirst, MadeSecond).length() * 0.9;
            const QRect body = QRectF(QPointF(MadeFirst.x(), MadeFirst.y() - half) * view->zoom(),
                                      QPointF(MadeSecond.x(), MadeSecond.y() + half) * view->zoom())
                                   .toAlignedRect()
                                   .adjusted(2, 2, -2, -2);
            int differ = 0;
            for (int y = body.top(); y <= body.bottom(); ++y)
                for (int x = body.left(); x <= body.right(); ++x)
                    differ += marked.pixel(x, y) != bare.pixel(x, y);
            QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels of the body drawn over at "
                                                            "zoom %2")
                                                 .arg(differ)
                                                 .arg(view->zoom())));
            // The marks are there, beside it.
            QVERIFY(marked != bare);
        }
        window->close();
    }

    // The photo fits its room as it opens and as the window is resized, until the user zooms;
    // "Photo entière" fits it again. Zoomed from the buttons and keys, the marked part comes to
    // the middle of the view.
    void fitsItsRoomAndZoomsAboutThePart()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        PhotoView* view = window->view();
        auto* scroller = window->findChild<QScrollArea*>(QStringLiteral("PhotoScroller"));
        const auto fits = [&] {
            const QSize room = scroller->viewport()->size();
            return view->width() <= room.width() && view->height() <= room.height() &&
                   (view->width() >= room.width() - 4 || view->height() >= room.height() - 4);
        };
        QTRY_VERIFY(fits());
        const double small = view->zoom();
        window->resize(window->width() + 300, window->height() + 200);
        QTRY_VERIFY(view->zoom() > small);
        QVERIFY(fits());
        auto* larger = window->findChild<QPushButton*>(QStringLiteral("PhotoZoomIn"));
        for (int i = 0; i < 6; ++i)
            larger->click();
        const double zoomed = view->zoom();
        QVERIFY(zoomed > small);
        // The marked part in the middle of the view.
        const QPointF centre = (QPointF(scroller->viewport()->rect().center()) +
                                QPointF(scroller->horizontalScrollBar()->value(),
                                        scroller->verticalScrollBar()->value())) /
                               view->zoom();
        QVERIFY2(QLineF(centre, *view->middle()).length() < 3,
                 qPrintable(QStringLiteral("%1, %2").arg(centre.x()).arg(centre.y())));
        window->resize(window->width() - 200, window->height() - 100);
        QTest::qWait(50);
        QCOMPARE(view->zoom(), zoomed);
        window->findChild<QPushButton*>(QStringLiteral("PhotoFit"))->click();
        QTRY_VERIFY(fits());
        window->close();
    }

    // One drag marks both ends; an end dragged again reads again.
    void byDrag()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        PhotoView* view = window->view();
        // The part found as the photo opened set aside: a drag from one of its ends moves it.
        view->setEnds({20, 280}, {60, 280});
        QVERIFY(settled(*window));
        QSignalSpy read(view, &PhotoView::endsChanged);
        QTest::mousePress(view, Qt::LeftButton, {}, onView(*view, MadeFirst));
        QTest::mouseMove(view, onView(*view, (MadeFirst + MadeSecond) / 2));
        QTest::mouseMove(view, onView(*view, MadeSecond));
        QTest::mouseRelease(view, Qt::LeftButton, {}, onView(*view, MadeSecond));
        QCOMPARE(read.size(), 1);
        QVERIFY(settled(*window));
        QVERIFY(window->readingsList()->count() > 0);
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        // The second end grabbed and moved a little along the body.
        QTest::mousePress(view, Qt::LeftButton, {}, onView(*view, MadeSecond));
        QTest::mouseMove(view, onView(*view, MadeSecond - QPointF(6, 0)));
        QTest::mouseRelease(view, Qt::LeftButton, {}, onView(*view, MadeSecond - QPointF(6, 0)));
        QCOMPARE(read.size(), 2);
        // Where the button was let go, in the photo's pixels at the zoom the photo fits at.
        QCOMPARE(view->ends()[1]->x(),
                 onView(*view, MadeSecond - QPointF(6, 0)).x() / view->zoom());
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        window->close();
    }

    // By keyboard: Space puts both ends on the photo, Tab chooses one, the arrows move it,
    // Enter takes the best reading.
    void byKeyboard()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        PhotoView* view = window->view();
        QVERIFY(view->hasFocus() || QApplication::focusWidget() == nullptr);
        view->setFocus();
        QVERIFY(settled(*window));
        // The part found as the photo opened moved aside, then back onto the body: the first
        // end chosen, then the second.
        QVERIFY(showsEnds(*window));
        QSignalSpy read(view, &PhotoView::endsChanged);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(view->selectedEnd(), std::optional<int>(0));
        QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(read.size(), 1);
        const auto moveTo = [view](int end, QPointF target) {
            while (std::abs(view->ends()[std::size_t(end)]->x() - target.x()) >= 10)
                QTest::keyClick(view,
                                view->ends()[std::size_t(end)]->x() < target.x() ? Qt::Key_Right
                                                                                 : Qt::Key_Left,
                                Qt::ShiftModifier);
            while (std::abs(view->ends()[std::size_t(end)]->x() - target.x()) >= 1)
                QTest::keyClick(view, view->ends()[std::size_t(end)]->x() < target.x()
                                          ? Qt::Key_Right
                                          : Qt::Key_Left);
            while (std::abs(view->ends()[std::size_t(end)]->y() - target.y()) >= 10)
                QTest::keyClick(view,
                                view->ends()[std::size_t(end)]->y() < target.y() ? Qt::Key_Down
                                                                                 : Qt::Key_Up,
                                Qt::ShiftModifier);
            while (std::abs(view->ends()[std::size_t(end)]->y() - target.y()) >= 1)
                QTest::keyClick(view, view->ends()[std::size_t(end)]->y() < target.y()
                                          ? Qt::Key_Down
                                          : Qt::Key_Up);
        };
        moveTo(0, MadeFirst);
        QTest::keyClick(view, Qt::Key_Tab);
        QCOMPARE(view->selectedEnd(), std::optional<int>(1));
        moveTo(1, MadeSecond);
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        // Where the keys put them, whatever the reader found.
        QVERIFY(QLineF(*view->ends()[0], MadeFirst).length() < 1.5);
        QVERIFY(QLineF(*view->ends()[1], MadeSecond).length() < 1.5);
        QTest::keyClick(view, Qt::Key_Return);
        QCOMPARE(resultOf(form), QStringLiteral("4.70 kOhms"));
        window->close();
        QTRY_VERIFY(!form.photoEntry().window());
        // Where nothing is found: Space puts both ends in the middle of what shows.
        QImage bare(400, 300, QImage::Format_RGB888);
        bare.fill(QColor(150, 140, 125));
        QVERIFY(bare.save(at("bare.png")));
        QVERIFY(opens(form, at("bare.png")));
        window = form.photoEntry().window();
        QVERIFY(settled(*window));
        view = window->view();
        view->setFocus();
        QVERIFY(!view->ends()[0]);
        QSignalSpy put(view, &PhotoView::endsChanged);
        QTest::keyClick(view, Qt::Key_Space);
        QCOMPARE(put.size(), 1);
        QVERIFY(showsEnds(*window));
        QCOMPARE(view->selectedEnd(), std::optional<int>(0));
        QVERIFY(settled(*window));
        window->close();
    }

    // The best reading's bands under the photo, in its order, each with its colour: one of a
    // band's colours chosen (a click, its likely ones offered first, then every paint; or Tab to
    // it and Space) reads the photo again with that band of that colour, those fixed before
    // kept; the band count fixed the same way; screen readers hear each band, its colour and
    // the others it may be, then what was mended and the new best reading.
    void mendsABand()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        BandList* bands = window->bandList();
        QCOMPARE(bands->bandCount(), 4);
        const QStringList colours{QStringLiteral("jaune"), QStringLiteral("violet"),
                                  QStringLiteral("rouge"), QStringLiteral("or")};
        for (int i = 0; i < 4; ++i) {
            QToolButton* button = bands->bandButton(i);
            QCOMPARE(button->text(), QStringLiteral("%1 %2").arg(i + 1).arg(colours[i]));
            QVERIFY2(button->accessibleName().startsWith(
                         QStringLiteral("Anneau %1 : %2").arg(i + 1).arg(colours[i])),
                     qPrintable(button->accessibleName()));
        }
        // Beside the body too, each at its band.
        QCOMPARE(window->view()->bands().size(), std::size_t(4));

        // By mouse: band 3 orange, offered after its likely colours.
        QStringList offered;
        chooseInMenu(QStringLiteral("Orange"), &offered);
        bands->bandButton(2)->click();
        QVERIFY(offered.indexOf(QStringLiteral("Orange")) > 0);
        QCOMPARE(offered.front(), QStringLiteral("Rouge"));
        QCOMPARE(offered.count(QStringLiteral("Rouge")), 2); // likely, then among every paint
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().colours.at(2), photo::BandColour::Orange);
        for (const photo::Reading& reading : window->result().readings)
            QCOMPARE(reading.colours.at(reading.reversed ? 1 : 2), photo::BandColour::Orange);
        QCOMPARE(window->result().readings.front().milliohms(), 47'000'000LL);
        const auto* announcer = window->findChild<Announcer*>();
        QVERIFY2(announcer->lastMessage().startsWith(
                     QStringLiteral("Anneau 3 fixé : orange. Meilleure lecture : 47.00")),
                 qPrintable(announcer->lastMessage()));
        QVERIFY(bands->bandButton(2)->accessibleName().endsWith(QStringLiteral(", fixé")));

        // By keyboard: Tab to band 2, Space, then the arrows to violet's neighbour in the list
        // of every paint and Enter; band 3 stays orange.
        bands->bandButton(1)->setFocus();
        chooseInMenuByKeys(QStringLiteral("Bleu"));
        QTest::keyClick(bands->bandButton(1), Qt::Key_Space);
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().colours.at(1), photo::BandColour::Blue);
        QCOMPARE(window->result().readings.front().colours.at(2), photo::BandColour::Orange);

        // The band count: five bands, every reading so.
        chooseInMenu(QStringLiteral("5 anneaux"), &offered);
        bands->countButton()->click();
        QVERIFY(settled(*window));
        for (const photo::Reading& reading : window->result().readings)
            QCOMPARE(reading.bandCount, 5);
        QCOMPARE(bands->bandCount(), 5);
        QCOMPARE(bands->countButton()->text(), QStringLiteral("Nombre d'anneaux : 5"));
        // New ends: nothing mended holds.
        window->view()->setEnds(MadeFirst, MadeSecond);
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        QCOMPARE(bands->countButton()->text(), QStringLiteral("Nombre d'anneaux : au choix"));
        window->close();
    }

    // Tab on the photo selects an end, said with its place; the first reading, only
    // selected while the list of readings has no focus, is its current one once it has.
    void endsAndReadingsByTab()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        auto* list = window->findChild<QListWidget*>(QStringLiteral("PhotoReadings"));
        QVERIFY(list->item(0)->isSelected());
        window->view()->setFocus(Qt::TabFocusReason);
        const auto* announcer = window->findChild<Announcer*>();
        QTest::keyClick(window->view(), Qt::Key_Tab);
        QCOMPARE(window->view()->selectedEnd(), std::optional<int>(0));
        QVERIFY2(announcer->lastMessage().startsWith(QStringLiteral("Bout 1 : ")),
                 qPrintable(announcer->lastMessage()));
        QTest::keyClick(window->view(), Qt::Key_Tab);
        QCOMPARE(window->view()->selectedEnd(), std::optional<int>(1));
        QVERIFY2(announcer->lastMessage().startsWith(QStringLiteral("Bout 2 : ")),
                 qPrintable(announcer->lastMessage()));
        list->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(list->currentRow(), 0);
        window->close();
    }

    // Sure or not, in words, under the photo, pointed at on it, and said: where the first
    // reading's confidence is below what the reader measured to be sure, the band to check;
    // the reading taken into the main window keeps it there.
    void saysWhetherItIsSure()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        const photo::Result& result = window->result();
        const QString words = shown(sureness(result));
        QCOMPARE(window->sureLine()->text(), words);
        const bool sure = result.readings.front().confidence >= photo::SureConfidence;
        QCOMPARE(words.isEmpty(), sure);
        const auto* announcer = window->findChild<Announcer*>();
        QCOMPARE(announcer->lastMessage().contains(QStringLiteral("Lecture incertaine")), !sure);
        if (const auto band = bandToCheck(result); band && !sure) {
            QCOMPARE(words, QStringLiteral("Lecture incertaine : vérifiez l'anneau %1").arg(*band));
            QVERIFY(window->bandList()->bandButton(*band - 1)->font().bold());
        }
        QTest::keyClick(window->view(), Qt::Key_Return);
        const QString said = form.findChild<QLabel*>(QStringLiteral("lbl5"))->text();
        QVERIFY2(said.startsWith(sure ? QStringLiteral("Lu sur la photo ;")
                                      : QStringLiteral("Lu sur la photo, lecture incertaine")),
                 qPrintable(said));
        window->close();
    }

    // The words for a reading sure or not, from what the reader found: nothing at its sure
    // confidence or above; below, the band its set's evidence is least sure of among those it
    // names unsure, the band count where another reading has another, or the bands.
    void surenessInWords_data()
    {
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QList<int>>("unsure");
        QTest::addColumn<int>("otherCount");
        QTest::addColumn<QString>("said");
        QTest::newRow("sure") << photo::SureConfidence << QList<int>{3} << 4 << QString();
        QTest::newRow("unsure of two bands, band 3 the less")
            << 0.6 << QList<int>{2, 3} << 4
            << QStringLiteral("Lecture incertaine : vérifiez l'anneau 3");
        QTest::newRow("unsure of band 2")
            << 0.6 << QList<int>{2} << 4
            << QStringLiteral("Lecture incertaine : vérifiez l'anneau 2");
        QTest::newRow("unsure of the band count")
            << 0.5 << QList<int>{} << 5
            << QStringLiteral("Lecture incertaine : vérifiez le nombre d'anneaux");
        QTest::newRow("unsure of no band in particular")
            << 0.5 << QList<int>{} << 4
            << QStringLiteral("Lecture incertaine : vérifiez les anneaux");
    }
    void surenessInWords()
    {
        QFETCH(double, confidence);
        QFETCH(QList<int>, unsure);
        QFETCH(int, otherCount);
        QFETCH(QString, said);
        using photo::BandColour;
        photo::Result result;
        const std::vector<BandColour> best{BandColour::Yellow, BandColour::Violet, BandColour::Red,
                                           BandColour::Gold};
        result.readings.push_back({{}, 4, best, false, confidence});
        result.readings.push_back({{}, otherCount, best, false, 1 - confidence});
        for (const int band : unsure)
            result.unsure.push_back({band, best[std::size_t(band - 1)], {BandColour::Orange}});
        // Its set's readings: band 3 otherwise far more often than band 2.
        const auto weighed = [&best](std::size_t band, BandColour other, double weight) {
            photo::Hypothesis h;
            h.colours = best;
            if (band < best.size())
                h.colours[band] = other;
            h.weight = weight;
            return h;
        };
        result.record.search.hypotheses = {weighed(9, {}, 0.5), weighed(1, BandColour::Blue, 0.15),
                                           weighed(2, BandColour::Orange, 0.35)};
        QCOMPARE(shown(sureness(result)), said);
    }

    // Screen readers hear the best reading, and each reading in the list by its words.
    void screenReadersHearTheReadings()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(opens(form, made));
        PhotoWindow* window = form.photoEntry().window();
        window->view()->setEnds(MadeFirst, MadeSecond);
        QVERIFY(settled(*window));
        const auto* announcer = window->findChild<Announcer*>();
        QVERIFY(announcer);
        QVERIFY2(announcer->lastMessage().startsWith(QStringLiteral("Meilleure lecture : 4.70")),
                 qPrintable(announcer->lastMessage()));
        QVERIFY(
            !window->readingsList()->item(0)->data(Qt::AccessibleTextRole).toString().isEmpty());
        QVERIFY(!window->view()->accessibleName().isEmpty());
        window->close();
    }

    // A photo that cannot be read says why in the photo window; the main window keeps its
    // reading.
    void badPhotoLosesNothing()
    {
        TForm1 form(Shell{});
        form.show();
        auto* field = form.findChild<QLineEdit*>(QStringLiteral("edt1"));
        field->setText(QStringLiteral("4k7"));
        QTest::keyClick(field, Qt::Key_Return);
        for (const char* file : {"cut.jpg", "words.jpg", "bomb.png"}) {
            QVERIFY(!opens(form, at(file)));
            QVERIFY(!form.photoEntry().window()->statusLine()->text().isEmpty());
            QCOMPARE(resultOf(form), QStringLiteral("4.70 kOhms"));
        }
        // A grey-scale photo opens, and says it cannot be read.
        QVERIFY(opens(form, at("grey.png")));
        form.photoEntry().window()->view()->setEnds(MadeFirst, MadeSecond);
        QVERIFY(settled(*form.photoEntry().window()));
        QVERIFY(form.photoEntry().window()->statusLine()->text().contains(QStringLiteral("gris")));
        QCOMPARE(resultOf(form), QStringLiteral("4.70 kOhms"));
        form.photoEntry().window()->close();
    }

    // A photo slow to decode keeps neither window waiting: past a tenth of a second the photo
    // window says it is busy (the cursor, its line, screen readers), the main window's events
    // go on meanwhile, and all is as before once the photo shows.
    void busyWithoutBlocking()
    {
        const QString slow = at("slow.gif");
        QVERIFY(write(slow, slowGif()));
        TForm1 form(Shell{});
        form.show();
        int ticks = 0;
        QTimer beat;
        connect(&beat, &QTimer::timeout, &form, [&ticks] { ++ticks; });
        beat.start(20);
        form.photoEntry().openFile(slow);
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(window->busy());
        // Nothing said of a wait no one notices.
        QVERIFY(window->cursor().shape() != Qt::BusyCursor);
        QTRY_COMPARE_WITH_TIMEOUT(window->cursor().shape(), Qt::BusyCursor, 2000);
        QCOMPARE(window->view()->cursor().shape(), Qt::BusyCursor);
        QCOMPARE(window->statusLine()->text(), QStringLiteral("Ouverture de la photo…"));
        QCOMPARE(window->findChild<Announcer*>()->lastMessage(),
                 QStringLiteral("Ouverture de la photo…"));
        const int ticksWhenBusy = ticks;
        QVERIFY(settled(*window));
        QVERIFY2(ticks > ticksWhenBusy, "the main window's events waited for the decoder");
        QCOMPARE(window->view()->photoSize(), QSize(2000, 1500));
        QVERIFY(window->cursor().shape() != Qt::BusyCursor);
        QVERIFY(window->view()->cursor().shape() != Qt::BusyCursor);
        window->close();
    }

    // Each reading asked replaces the one before: ends put down again while the photo is
    // decoded call the first reading off, and only the newest one's readings come; a window
    // closed while it decodes leaves no thread behind.
    void newestReadingWins()
    {
        {
            TForm1 form(Shell{});
            form.show();
            QVERIFY(opens(form, made));
            PhotoWindow* window = form.photoEntry().window();
            QSignalSpy shown(window, &PhotoWindow::readingShown);
            window->view()->setEnds(MadeFirst, MadeSecond);
            // Beside the body, where no band stands out.
            window->view()->setEnds({20, 40}, {200, 40});
            QVERIFY(settled(*window));
            QTest::qWait(100);
            QCOMPARE(shown.size(), 1);
            QVERIFY(window->result().readings.empty());
            window->close();
        }
        const QString slow = at("slow.gif");
        QVERIFY(write(slow, slowGif()));
        {
            TForm1 form(Shell{});
            form.show();
            QVERIFY(opens(form, slow));
            PhotoWindow* window = form.photoEntry().window();
            QTRY_COMPARE(threadsNamed("PhotoWorker"), 1);
            window->view()->setEnds({100, 300}, {500, 300});
            QVERIFY(window->busy());
            window->close();
            QTRY_VERIFY(!form.photoEntry().window());
        }
        // Qt's threads leave the system just after they are waited for.
        QTRY_COMPARE(threadsNamed("PhotoWorker"), 0);
    }

    // A drawing pasted or dropped is refused as no photo, before any decoder sees it.
    void drawingsPastedOrDroppedRefused()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QByteArray svg =
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"30\">"
            "<text x=\"1\" y=\"20\">4k7</text></svg>";
        auto* pasted = new QMimeData;
        pasted->setData(QStringLiteral("image/svg+xml"), svg);
        QGuiApplication::clipboard()->setMimeData(pasted);
        form.findChild<QWidget*>(QStringLiteral("Button1"))->setFocus();
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form.photoEntry().window());
        QVERIFY(settled(*form.photoEntry().window()));
        QVERIFY2(form.photoEntry().window()->statusLine()->text().startsWith(
                     QStringLiteral("L'image n'est pas une photo JPEG")),
                 qPrintable(form.photoEntry().window()->statusLine()->text()));
        // An image disguised as a PNG is known by what it holds.
        auto* disguised = new QMimeData;
        disguised->setData(QStringLiteral("image/png"), svg);
        QGuiApplication::clipboard()->setMimeData(disguised);
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(settled(*form.photoEntry().window()));
        QVERIFY(form.photoEntry().window()->statusLine()->text().startsWith(
            QStringLiteral("L'image n'est pas une photo")));
        QVERIFY(form.photoEntry().window()->view()->photoSize().isEmpty());

        const QString file = at("drawing.jpg");
        QVERIFY(write(file, svg));
        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(file)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &dropped, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form, &drop);
        QVERIFY(settled(*form.photoEntry().window()));
        QCOMPARE(form.photoEntry().window()->statusLine()->text(),
                 QStringLiteral("« drawing.jpg » n'est pas une photo JPEG, PNG, WebP, TIFF, BMP, "
                                "GIF, HEIC ou AVIF."));
        form.photoEntry().window()->close();
        QGuiApplication::clipboard()->clear();
    }

    // An image pasted (Ctrl+V where no text field takes it) or a file dropped opens.
    void pastedAndDropped()
    {
        TForm1 form(Shell{});
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        auto* pasted = new QMimeData;
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && madePhoto().save(&buffer, "PNG"));
        pasted->setData(QStringLiteral("image/png"), png);
        QGuiApplication::clipboard()->setMimeData(pasted);
        form.findChild<QWidget*>(QStringLiteral("Button1"))->setFocus();
        QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
        QVERIFY(form.photoEntry().window());
        PhotoWindow* window = form.photoEntry().window();
        QVERIFY(settled(*window));
        window->view()->setEnds(MadeFirst, MadeSecond);
        QVERIFY(settled(*window));
        QCOMPARE(window->result().readings.front().milliohms(), 4'700'000LL);
        window->close();
        QTRY_VERIFY(!form.photoEntry().window());

        auto* data = new QMimeData;
        data->setUrls({QUrl::fromLocalFile(made)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
        QCoreApplication::sendEvent(&form, &drop);
        QVERIFY(form.photoEntry().window());
        QVERIFY(settled(*form.photoEntry().window()));
        QCOMPARE(form.photoEntry().window()->view()->photoSize(), QSize(400, 300));
        form.photoEntry().window()->close();
        delete data;
    }

    // A phone's 12-megapixel HEIC opens, reads and closes in a window within the same bound,
    // though libheif decodes it whole.
    void phonePhotoWithinItsMemory()
    {
        QImage phone(4032, 3024, QImage::Format_RGB888);
        phone.fill(QColor(150, 140, 125));
        QPainter paint(&phone);
        paint.drawImage(QRect(2000, 1500, 2000, 1500), madePhoto());
        paint.end();
        const QByteArray heic = testing::heifOf(phone);
        QVERIFY2(!heic.isEmpty(), "heif-enc (libheif-examples) made no HEIC");
        const QString path = at("IMG_0001.HEIC");
        QVERIFY(write(path, heic));
        phone = QImage();
        withinWindowBound(path, "a 12-megapixel HEIC");
    }

    // The file chooser opens in the pictures' folder, then in the folder of the photo last
    // chosen (the photo window's as the main window's), shows the photos of the formats read
    // and nothing else, and writes nothing: no history, no last folder for the next run.
    void fileChooser()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QString pictures = home.filePath(QStringLiteral("Pictures"));
        const QString elsewhere = home.filePath(QStringLiteral("bench photos"));
        QVERIFY(QDir().mkpath(pictures) && QDir().mkpath(elsewhere));
        const QString photo = elsewhere + QStringLiteral("/IMG_0001.JPG");
        QVERIFY(QFile::copy(made, photo));
        const QByteArray homeBefore = qgetenv("HOME");
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
        // What the chooser showed, once it closed.
        QString folder;
        QStringList filters;
        // Polls for the chooser, notes what it shows, and chooses that file (or none).
        std::function<void(const QString&, int)> answer = [&](const QString& chosen, int tries) {
            QTimer::singleShot(20, this, [&, chosen, tries] {
                auto* chooser = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                if (!chooser) {
                    if (tries > 0)
                        answer(chosen, tries - 1);
                    return;
                }
                folder = chooser->directory().absolutePath();
                filters = chooser->nameFilters();
                if (chosen.isEmpty()) {
                    chooser->reject();
                } else {
                    // Typed, as a user may: the file's whole path.
                    chooser->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(chosen);
                    static_cast<QDialog*>(chooser)->accept();
                }
            });
        };
        {
            TForm1 form(Shell{});
            form.show();
            answer(photo, 500);
            form.photoEntry().chooseFile();
            QCOMPARE(folder, QDir(pictures).absolutePath());
            QVERIFY(!filters.isEmpty());
            QVERIFY2(filters.front().startsWith(QStringLiteral("Photos (*.jpg")),
                     qPrintable(filters.front()));
            QVERIFY(filters.contains(QStringLiteral("JPEG (*.jpg *.jpeg *.jpe *.jfif)")));
            for (const QString& filter : std::as_const(filters))
                QVERIFY2(!filter.contains(QStringLiteral("(*)")), qPrintable(filter));
            PhotoWindow* window = form.photoEntry().window();
            QVERIFY(window);
            QVERIFY(settled(*window));
            QCOMPARE(window->view()->photoSize(), QSize(400, 300));
            // The photo window's button opens where that photo was.
            folder.clear();
            answer({}, 500);
            window->findChild<QPushButton*>(QStringLiteral("PhotoOpen"))->click();
            QCOMPARE(folder, QDir(elsewhere).absolutePath());
            window->close();
        }
        QStringList left =
            QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        left.sort();
        QCOMPARE(left, QStringList({QStringLiteral("Pictures"), QStringLiteral("bench photos")}));
        qputenv("HOME", homeBefore);
        if (configBefore.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configBefore);
    }

    // A 24-megapixel photo opens, reads and closes in a window within its bound.
    void largePhotoWithinItsMemory()
    {
        QImage large(6000, 4000, QImage::Format_RGB888);
        large.fill(QColor(150, 140, 125));
        QPainter paint(&large);
        paint.drawImage(QRect(2000, 1500, 2000, 1500), madePhoto());
        paint.end();
        const QString path = at("large.jpg");
        QVERIFY(large.save(path, "JPEG", 90));
        large = QImage();
        withinWindowBound(path, "a 24-megapixel JPEG");
    }
};

namespace {

// In a process of its own: one photo opened in a window, read between the ends of the body
// the test drew on it, the window closed; the peak resident memory printed.
int memoryRun(const QString& path)
{
    TForm1 form(Shell{});
    form.show();
    if (!opens(form, path))
        return 1;
    PhotoWindow* window = form.photoEntry().window();
    window->view()->setEnds(QPointF(2000 + 110 * 5, 1500 + 150 * 5),
                            QPointF(2000 + 290 * 5, 1500 + 150 * 5));
    if (!settled(*window) || window->result().readings.empty() ||
        window->result().readings.front().milliohms() != 4'700'000)
        return 2;
    window->close();
    QCoreApplication::processEvents();
    std::printf("%ld\n", peakResidentKilobytes());
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    tintavel::testing::preferOffscreen();
    QApplication app(argc, argv);
    tintavel::setUpApplication();
    QLocale::setDefault(QLocale::c());
    if (argc == 3 && qstrcmp(argv[1], "--memory") == 0)
        return memoryRun(QString::fromLocal8Bit(argv[2]));
    PhotoTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "photo_test.moc"
