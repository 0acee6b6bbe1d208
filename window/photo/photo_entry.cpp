// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_entry.h"

#include "language.h"
#include "photo_file.h"
#include "photo_formats.h"
#include "photo_source.h"
#include "photo_window.h"
#include "translatable.h"

#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QShortcut>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#include <optional>

namespace tintavel {
namespace {

//: The title of the file chooser that opens a photo.
constexpr Marked ChooserTitle = TINTAVEL_TR("Ouvrir une photo — Tintavel");

// The first local file a drop or a paste names, by the bytes of its name (a file manager
// sends a name that is not UTF-8 percent-encoded as it is).
std::optional<PhotoSource> namedFile(const QMimeData& data)
{
    for (const QUrl& url : data.urls())
        if (url.isLocalFile() && (url.host().isEmpty() || url.host() == QLatin1String("localhost")))
            return PhotoSource::nativeFile(
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()));
    return std::nullopt;
}

// The bytes of the first photo format offered.
std::optional<PhotoSource> photoBytes(const QMimeData& data)
{
    for (const PhotoFormat& format : photoFormats())
        for (const QString& type : format.mimeTypes)
            if (data.hasFormat(type))
                return PhotoSource::inMemory(data.data(type));
    return std::nullopt;
}

// Whether an image of some other kind is offered (a drawing, Qt's own).
bool offersAnImage(const QMimeData& data)
{
    if (data.hasImage())
        return true;
    for (const QString& type : data.formats())
        if (type.startsWith(QLatin1String("image/")))
            return true;
    return false;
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
        if (const QMimeData* data = QGuiApplication::clipboard()->mimeData())
            openData(*data);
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
                [this](const std::vector<PhotoValue>& readings, std::size_t index) {
                    taken_(readings, index);
                });
    }
    return *window_;
}

QString askForPhoto(QWidget* parent)
{
    static QString lastFolder;
    QString folder = lastFolder;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    const QString path = QFileDialog::getOpenFileName(
        parent, translated(ChooserTitle), folder, photoFilesFilters().join(QStringLiteral(";;")));
    if (!path.isEmpty())
        lastFolder = QFileInfo(path).absolutePath();
    return path;
}

void PhotoEntry::chooseFile()
{
    if (const QString path = askForPhoto(&form_); !path.isEmpty())
        openFile(path);
}

void PhotoEntry::show(PhotoWindow& window)
{
    window.show();
    window.raise();
    window.activateWindow();
}

void PhotoEntry::openFile(const QString& path)
{
    PhotoWindow& window = ensureWindow();
    window.openFile(path);
    show(window);
}

bool PhotoEntry::openData(const QMimeData& data)
{
    std::optional<PhotoSource> source = namedFile(data);
    if (!source)
        source = photoBytes(data);
    // An image in a format no photo comes in: refused by what it holds, as a file would be.
    if (!source && offersAnImage(data))
        source = PhotoSource::inMemory({});
    if (!source)
        return false;
    PhotoWindow& window = ensureWindow();
    window.openSource(*source);
    show(window);
    return true;
}

bool PhotoEntry::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &form_)
        return QObject::eventFilter(watched, event);
    if (event->type() == QEvent::DragEnter) {
        auto* enter = static_cast<QDragEnterEvent*>(event);
        const QMimeData& data = *enter->mimeData();
        if (namedFile(data) || offersAnImage(data)) {
            enter->acceptProposedAction();
            return true;
        }
    }
    if (event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        openData(*drop->mimeData());
        drop->acceptProposedAction();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace tintavel
