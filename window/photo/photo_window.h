// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "photo_file.h"
#include "photo_reader.h"
#include "photo_reading.h"
#include "photo_source.h"
#include "resistance.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QListWidget;
class QScrollArea;
class QTimer;

namespace tintavel {

class Announcer;
class BandList;
class PhotoView;
class PhotoWorker;

// A photo of a resistor in a window of its own: it fits its room until the user zooms (about
// the marked part), its title names the file. The part the photo shows is found and read as
// it opens; one click on a body finds its ends, two clicks or a drag mark them; the readings
// that fit it are listed best first as soon as the ends are put down, with the bands the
// reader was unsure of. Taking a reading (a click, Enter, or Enter on the photo for the best)
// hands them all to the main window, the one taken first. Photos are decoded, sought and read
// on a thread of their own; past a tenth of a second the window says it is busy (the cursor,
// its status line, screen readers).
class PhotoWindow : public QWidget {
    Q_OBJECT
public:
    explicit PhotoWindow(QWidget* parent = nullptr);
    ~PhotoWindow() override;

    // Opens a photo from a file or from memory (a paste, a drop): `photoShown` follows once it is
    // decoded; a photo that cannot be read shows why, and the window stays as it was otherwise.
    void openFile(const QString& path);
    void openSource(const PhotoSource& source);

    PhotoView* view() const { return view_; }
    QListWidget* readingsList() const { return list_; }
    BandList* bandList() const { return bandList_; }
    QLabel* sureLine() const { return sureLine_; }
    QLabel* statusLine() const { return status_; }
    const photo::Result& result() const { return result_; }

    // Takes the reading at this place of the list.
    void take(int index);
    // Whether a photo is being decoded or read.
    bool busy() const;

signals:
    // The readings, best first, and the place of the one taken.
    void taken(const std::vector<tintavel::PhotoValue>& readings, std::size_t index);
    // A photo asked for is shown, or refused (its reason on the status line).
    void photoShown(bool opened);
    // The ends last put down are read, or could not be (why on the status line).
    void readingShown();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPhoto(const QImage& shown, QSize photoSize);
    void opened(const DecodedPhoto& whole, const std::optional<FoundEnds>& part);
    void read(QPointF first, QPointF second);
    void readUnder(QPointF first, QPointF second);
    void readAgain();
    void mendBand(std::size_t place, photo::BandColour paint);
    void fixBandCount(std::optional<int> count);
    void readThrough(QPointF place);
    void readingDone(const PhotoReading& reading);
    void clearResult();
    void showResult();
    void say(const QString& words);
    void waitFor(Marked what);
    void waited();
    // Zooms about a point of the view's viewport, or the marked part.
    void zoomBy(double factor, std::optional<QPointF> about);
    QPointF onPhoto(QPointF inViewport) const;
    void fit();

    PhotoView* view_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* unsure_ = nullptr;
    BandList* bandList_ = nullptr;
    QLabel* sureLine_ = nullptr;
    QLabel* status_ = nullptr;
    QAbstractButton* takeButton_ = nullptr;
    Announcer* announcer_ = nullptr;

    // Where the photo shown comes from, and the one asked for until it shows; each read
    // again around the ends at full size.
    PhotoSource source_;
    PhotoSource opening_;
    PhotoWorker* worker_ = nullptr;
    QTimer* busyMark_ = nullptr;
    Marked waitingFor_;
    photo::Result result_;
    // The photo fits its room, until the user zooms.
    bool fitted_ = true;
    // The part found as the photo opened is being read; the ends being read were found by the
    // program, and go where the reader places them.
    bool proposed_ = false;
    bool placing_ = false;
    // The bands mended on the ends shown (the band set, paints fixed, the band count), and what
    // was mended, said with the next reading.
    photo::Constraint constraint_;
    QString mended_;
};

} // namespace tintavel
