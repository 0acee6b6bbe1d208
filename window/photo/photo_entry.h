// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QMimeData;
class QWidget;

namespace tintavel {

class PhotoWindow;

// Asks for a photo's file with the desktop's chooser, in the window's language: in the
// pictures' folder the first time (the home folder where there is none), then in the folder
// of the photo last chosen, for as long as the program runs (nothing is kept); only the
// photos of the formats read show, all or of one format.
QString askForPhoto(QWidget* parent);

// The ways a photo reaches the program from the main window: its button and Ctrl+O (a file
// chooser), a file or an image dropped on the window, an image pasted (Ctrl+V where no text
// field takes it). A paste or a drop is taken as the bytes of a photo format it offers, never
// as the image Qt would decode of any format (an SVG among them). The photo window is built
// only then, and goes once closed; a reading taken there comes back through `taken`.
class PhotoEntry : public QObject {
    Q_OBJECT
public:
    using Taken = std::function<void(const std::vector<PhotoValue>& readings, std::size_t index)>;
    PhotoEntry(QWidget& form, Taken taken);

    void chooseFile();
    void openFile(const QString& path);
    // What a paste or a drop brings: a local file, or the bytes of a photo; anything else
    // offered as an image is refused as no photo. False where it brings no image at all.
    bool openData(const QMimeData& data);

    // The photo window, while it is open.
    PhotoWindow* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PhotoWindow& ensureWindow();
    void show(PhotoWindow& window);

    QWidget& form_;
    Taken taken_;
    QPointer<PhotoWindow> window_;
};

} // namespace tintavel
