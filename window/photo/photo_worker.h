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

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace tintavel {

class PhotoWorker : public QObject {
    Q_OBJECT
public:
    explicit PhotoWorker(QObject* parent = nullptr);
    ~PhotoWorker() override;

    // Decodes the whole photo no larger than LongestShown a side, for the window to show, and
    // seeks the part it shows.
    void open(const PhotoSource& source);
    // Reads the photo between two ends: the part around them decoded with `slack` to spare,
    // and read again while the ends move within it.
    // Under a constraint (the bands mended), every reading keeps to it.
    void read(const PhotoSource& source, QPointF first, QPointF second, double slack,
              const photo::Constraint& constraint = {});
    // Seeks the body through a place on the photo last opened, and reads it where found.
    void readThrough(const PhotoSource& source, QPointF place, double slack);
    // Calls off what runs or waits; nothing comes back of it.
    void stop();
    // Whether an answer is still to come.
    bool busy() const { return busy_; }

signals:
    // The photo, and the part it shows where one is found.
    void opened(const tintavel::DecodedPhoto& whole,
                const std::optional<tintavel::FoundEnds>& part);
    void readingDone(const tintavel::PhotoReading& reading);

private slots:
    // On the window's thread: the answer the thread left, if it is the newest request's.
    void deliver();

private:
    enum class Asked { Open, Read, ReadThrough };
    struct Request {
        quint64 number = 0;
        Asked asked = Asked::Read;
        PhotoSource source;
        QPointF first, second; // the ends, or the place (first)
        double slack = 0;
        photo::Constraint constraint;
    };
    struct Answer {
        quint64 number = 0;
        std::optional<DecodedPhoto> whole;
        std::optional<FoundEnds> part;
        std::optional<PhotoReading> reading;
    };
    void ask(Request request);
    // The thread's own: it waits for a request, works, and leaves its answer.
    void run();
    std::optional<Answer> work(const Request& request);
    bool wanted(quint64 number) const { return newest_.load(std::memory_order_acquire) == number; }

    // What the two threads hand each other, under the lock (Qt's own locks and queues are
    // not built for ThreadSanitizer to see; the standard library's are).
    std::mutex lock_;
    std::condition_variable woken_;
    std::optional<Request> waiting_;
    std::optional<Answer> answer_;
    bool ending_ = false;
    // The newest request's number: the thread's work is wanted while it is its own.
    std::atomic<quint64> newest_{0};
    // The window's thread's own.
    bool busy_ = false;
    // The worker thread's own: the part last decoded around the ends, and of which photo; the
    // whole photo last opened, as shown, and which.
    std::optional<DecodedPhoto> part_;
    PhotoSource partOf_;
    std::optional<DecodedPhoto> whole_;
    PhotoSource wholeOf_;
    // Last: it starts once all the above is there.
    std::thread thread_;
};

} // namespace tintavel
