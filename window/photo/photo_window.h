// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "photo_file.h"
#include "photo_reader.h"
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

namespace tintavel {

class Announcer;
class PhotoView;

// A photo of a resistor in a window of its own: zoomed and moved about, its body's ends
// marked, the readings that fit it listed best first as soon as the ends are put down, with
// the bands the reader was unsure of. Taking a reading (a click, Enter, or Enter on the
// photo for the best) hands them all to the main window, the one taken first.
class PhotoWindow : public QWidget {
    Q_OBJECT
public:
    explicit PhotoWindow(QWidget* parent = nullptr);

    // Shows a photo from a file or from memory (a paste, a drop); a photo that cannot be read
    // shows why, and the window stays as it was otherwise.
    bool openFile(const QString& path);
    bool openImage(const QImage& image);

    PhotoView* view() const { return view_; }
    QListWidget* readingsList() const { return list_; }
    QLabel* statusLine() const { return status_; }
    const photo::Result& result() const { return result_; }

    // Takes the reading at this place of the list.
    void take(int index);

signals:
    // The readings, best first, and the place of the one taken.
    void taken(const std::vector<Resistance>& readings, std::size_t index);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showPhoto(const QImage& shown, QSize photoSize);
    void read(QPointF first, QPointF second);
    void showResult();
    void zoomBy(double factor, QPointF about);
    void fit();

    PhotoView* view_ = nullptr;
    QScrollArea* scroller_ = nullptr;
    QListWidget* list_ = nullptr;
    QLabel* unsure_ = nullptr;
    QLabel* status_ = nullptr;
    QAbstractButton* takeButton_ = nullptr;
    Announcer* announcer_ = nullptr;

    // Where the photo comes from: a file, read again around the ends at full size; or an
    // image in memory. The part last decoded around the ends, read again while the ends move
    // within it.
    QString path_;
    QImage image_;
    std::optional<DecodedPhoto> around_;
    photo::Result result_;
};

} // namespace tintavel
