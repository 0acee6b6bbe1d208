// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "resistance.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace tintavel {

class PhotoWindow;

// The ways a photo reaches the program from the main window: its button and Ctrl+O (a file
// chooser), a file or an image dropped on the window, an image pasted (Ctrl+V where no text
// field takes it). The photo window is built only then, and goes once closed; a reading
// taken there comes back through `taken`.
class PhotoEntry : public QObject {
    Q_OBJECT
public:
    using Taken = std::function<void(const std::vector<Resistance>& readings, std::size_t index)>;
    PhotoEntry(QWidget& form, Taken taken);

    void chooseFile();
    bool openFile(const QString& path);
    bool openImage(const QImage& image);

    // The photo window, while it is open.
    PhotoWindow* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    PhotoWindow& ensureWindow();

    QWidget& form_;
    Taken taken_;
    QPointer<PhotoWindow> window_;
};

} // namespace tintavel
