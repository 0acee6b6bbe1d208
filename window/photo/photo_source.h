// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Where a photo comes from: a file, named by the bytes the system knows it by (a name need
// not be UTF-8), or bytes in memory (an image pasted, or dropped from another program). A
// file is read only if it is a regular file: a FIFO, a terminal or a device would block, or
// never end.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>

class QIODevice;

namespace tintavel {

// Why a photo cannot be read: no such file, one that cannot be opened (or is no plain file),
// no photo (by what it holds), a variant of a photo format no decoder here reads, cut short,
// damaged, too large to decode (its pixels, the memory its decoder would hold), or too
// costly (a decoder's passes over far more than its pixels).
enum class PhotoProblem {
    None,
    Missing,
    Unreadable,
    NotAPhoto,
    Unsupported,
    Truncated,
    Corrupt,
    TooLarge,
    TooCostly
};

class PhotoSource {
public:
    PhotoSource() = default;
    // A file as Qt names it (a file chooser, a drop).
    static PhotoSource file(const QString& path);
    // A file by the bytes of its name (a command line's argument).
    static PhotoSource nativeFile(QByteArray path);
    static PhotoSource inMemory(QByteArray bytes);

    bool isFile() const { return !inMemory_; }
    bool isNull() const { return !inMemory_ && path_.isEmpty(); }
    const QByteArray& nativePath() const { return path_; }
    // The file's name without its folder, as the user is shown it (escapedName); empty for
    // bytes in memory.
    QString shownName() const;

    // Whether it is the same file, or the same bytes (a copy of this source).
    bool sameAs(const PhotoSource& other) const;

    // The photo's bytes from their start, or why they cannot be read (Missing, Unreadable).
    struct Opened {
        std::unique_ptr<QIODevice> device;
        PhotoProblem problem = PhotoProblem::None;
    };
    Opened open() const;

private:
    QByteArray path_;
    QByteArray bytes_;
    bool inMemory_ = false;
};

// A name as the system has it, for a line of text: UTF-8 read as such; every other byte, every
// control character (a newline would fake a line, an escape sequence would reach the
// terminal), the marks that turn the direction of the text, and the backslash itself, written
// as \xNN or \uNNNN.
QString escapedName(QByteArrayView name);

} // namespace tintavel
