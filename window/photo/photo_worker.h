// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The photo window's decoding and reading, on one thread of its own, so that the window and
// the main window never wait for a decoder. Each request replaces the one before it: one not
// started yet is dropped, one running is called off (its decoder ends at its next read), and
// only the newest one's answer comes back. The thread ends with the worker.

#include "photo_file.h"
#include "photo_reading.h"
#include "photo_source.h"

#include <QObject>
#include <QPointF>
#include <QThread>

#include <atomic>

namespace tintavel {

class PhotoWorker : public QObject {
    Q_OBJECT
public:
    explicit PhotoWorker(QObject* parent = nullptr);
    ~PhotoWorker() override;

    // Decodes the whole photo no larger than `longestSide` a side, for the window to show.
    void open(const PhotoSource& source, int longestSide);
    // Reads the photo between two ends: the part around them decoded with `slack` to spare,
    // and read again while the ends move within it.
    void read(const PhotoSource& source, QPointF first, QPointF second, double slack);
    // Calls off what runs or waits; nothing comes back of it.
    void stop();
    // Whether an answer is still to come.
    bool busy() const { return busy_; }

signals:
    void opened(const tintavel::DecodedPhoto& whole);
    void readingDone(const tintavel::PhotoReading& reading);

private:
    class Runner;
    quint64 next();

    QThread thread_;
    Runner* runner_ = nullptr;
    // The newest request's number: the thread's work is wanted while it is its own.
    std::atomic<quint64> newest_{0};
    bool busy_ = false;
};

} // namespace tintavel
