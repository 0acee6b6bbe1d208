// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_source.h"

#include <QBuffer>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tintavel {
namespace {

// The length of the well-formed UTF-8 sequence at `at` (no overlong form, no surrogate,
// nothing past U+10FFFF) and the character it holds; 0 where there is none.
int utf8At(QByteArrayView bytes, qsizetype at, char32_t& character)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const auto continues = [&](qsizetype i) {
        return at + i < bytes.size() && (byte(i) & 0xC0) == 0x80;
    };
    const unsigned char first = byte(0);
    if (first < 0x80) {
        character = first;
        return 1;
    }
    int length = 0;
    unsigned char lowest = 0x80, highest = 0xBF; // the second byte's range
    if (first >= 0xC2 && first <= 0xDF) {
        length = 2;
        character = first & 0x1F;
    } else if (first >= 0xE0 && first <= 0xEF) {
        length = 3;
        character = first & 0x0F;
        lowest = first == 0xE0 ? 0xA0 : 0x80;
        highest = first == 0xED ? 0x9F : 0xBF;
    } else if (first >= 0xF0 && first <= 0xF4) {
        length = 4;
        character = first & 0x07;
        lowest = first == 0xF0 ? 0x90 : 0x80;
        highest = first == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (!continues(1) || byte(1) < lowest || byte(1) > highest)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!continues(i))
            return 0;
        character = (character << 6) | (byte(i) & 0x3F);
    }
    return length;
}

// Characters that act on the line rather than show: the controls, the line and paragraph
// separators, and the marks, embeddings, overrides and isolates of bidirectional text.
bool actsOnTheLine(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

QString hex(unsigned value, int digits)
{
    return QStringLiteral("%1").arg(value, digits, 16, QLatin1Char('0')).toUpper();
}

} // namespace

QString escapedName(QByteArrayView name)
{
    QString shown;
    qsizetype at = 0;
    while (at < name.size()) {
        char32_t character = 0;
        const int length = utf8At(name, at, character);
        if (length == 0) {
            shown += QStringLiteral("\\x") + hex(static_cast<unsigned char>(name[at]), 2);
            ++at;
            continue;
        }
        if (character == U'\\')
            shown += QStringLiteral("\\\\");
        else if (actsOnTheLine(character))
            shown += character < 0x100 ? QStringLiteral("\\x") + hex(character, 2)
                                       : QStringLiteral("\\u") + hex(character, 4);
        else
            shown += QString::fromUcs4(&character, 1);
        at += length;
    }
    return shown;
}

PhotoSource PhotoSource::file(const QString& path)
{
    return nativeFile(QFile::encodeName(path));
}

PhotoSource PhotoSource::nativeFile(QByteArray path)
{
    PhotoSource source;
    source.path_ = std::move(path);
    return source;
}

PhotoSource PhotoSource::inMemory(QByteArray bytes)
{
    PhotoSource source;
    source.bytes_ = std::move(bytes);
    source.inMemory_ = true;
    return source;
}

bool PhotoSource::sameAs(const PhotoSource& other) const
{
    if (inMemory_ != other.inMemory_)
        return false;
    return inMemory_ ? bytes_.constData() == other.bytes_.constData() &&
                           bytes_.size() == other.bytes_.size()
                     : path_ == other.path_;
}

QString PhotoSource::shownName() const
{
    if (inMemory_)
        return {};
    QByteArrayView name(path_);
    while (name.size() > 1 && name.endsWith('/'))
        name.chop(1);
    const qsizetype slash = name.lastIndexOf('/');
    return escapedName(slash < 0 || name.size() == 1 ? name : name.sliced(slash + 1));
}

PhotoSource::Opened PhotoSource::open() const
{
    Opened opened;
    if (inMemory_) {
        auto buffer = std::make_unique<QBuffer>();
        buffer->setData(bytes_);
        buffer->open(QIODevice::ReadOnly);
        opened.device = std::move(buffer);
        return opened;
    }
    // A name holding a NUL byte names no file the system could open.
    if (path_.isEmpty() || path_.contains('\0')) {
        opened.problem = PhotoProblem::Missing;
        return opened;
    }
    // Opened without waiting (a FIFO would wait for a writer), then kept only if it is a
    // regular file: what is read is then what was checked.
    const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        opened.problem =
            errno == ENOENT || errno == ENOTDIR ? PhotoProblem::Missing : PhotoProblem::Unreadable;
        return opened;
    }
    struct stat status {};
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        opened.problem = PhotoProblem::Unreadable;
        return opened;
    }
    auto file = std::make_unique<QFile>();
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        opened.problem = PhotoProblem::Unreadable;
        return opened;
    }
    opened.device = std::move(file);
    return opened;
}

} // namespace tintavel
