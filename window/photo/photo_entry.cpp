// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_entry.h"

#include "photo_file.h"
#include "photo_window.h"

#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QUrl>
#include <QWidget>

namespace tintavel {
namespace {

// What a drop brings: the first local file, or an image.
QString droppedFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

} // namespace

PhotoEntry::PhotoEntry(QWidget& form, Taken taken)
    : QObject(&form), form_(form), taken_(std::move(taken))
{
    form_.setAcceptDrops(true);
    form_.installEventFilter(this);
    // Ctrl+V with an image on the clipboard; text fields keep their own.
    auto* paste = new QShortcut(QKeySequence::Paste, &form_);
    connect(paste, &QShortcut::activated, this, [this] {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        if (data && data->hasImage())
            openImage(qvariant_cast<QImage>(data->imageData()));
    });
}

PhotoWindow* PhotoEntry::window() const
{
    return window_;
}

PhotoWindow& PhotoEntry::ensureWindow()
{
    if (!window_) {
        window_ = new PhotoWindow(&form_);
        connect(window_, &PhotoWindow::taken, this,
                [this](const std::vector<Resistance>& readings, std::size_t index) {
                    taken_(readings, index);
                });
    }
    return *window_;
}

void PhotoEntry::chooseFile()
{
    // The chooser says what it is for, as the photo window's title does.
    const QString path =
        QFileDialog::getOpenFileName(&form_, ensureWindow().windowTitle(), {}, photoFilesFilter());
    if (!path.isEmpty())
        openFile(path);
}

bool PhotoEntry::openFile(const QString& path)
{
    PhotoWindow& window = ensureWindow();
    const bool opened = window.openFile(path);
    window.show();
    window.raise();
    window.activateWindow();
    return opened;
}

bool PhotoEntry::openImage(const QImage& image)
{
    PhotoWindow& window = ensureWindow();
    const bool opened = window.openImage(image);
    window.show();
    window.raise();
    window.activateWindow();
    return opened;
}

bool PhotoEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        if (enter->mimeData()->hasImage() || !droppedFile(*enter->mimeData()).isEmpty()) {
            enter->acceptProposedAction();
            return true;
        }
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        const QMimeData& data = *drop->mimeData();
        const QString file = droppedFile(data);
        if (!file.isEmpty())
            openFile(file);
        else if (data.hasImage())
            openImage(qvariant_cast<QImage>(data.imageData()));
        drop->acceptProposedAction();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tintavel
