// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_worker.h"

#include <QMetaObject>

#include <optional>

namespace tintavel {

// Lives on the worker's thread, and keeps there the part last decoded around the ends.
class PhotoWorker::Runner : public QObject {
public:
    Runner(PhotoWorker& worker, const std::atomic<quint64>& newest)
        : worker_(worker), newest_(newest)
    {
    }

    void open(quint64 number, const PhotoSource& source, int longestSide)
    {
        if (!wanted(number))
            return;
        part_.reset();
        DecodedPhoto whole = decodeSource(source, {}, longestSide, stillWanted(number));
        answer(number,
               [whole = std::move(whole)](PhotoWorker& worker) { emit worker.opened(whole); });
    }

    void read(quint64 number, const PhotoSource& source, QPointF first, QPointF second,
              double slack)
    {
        if (!wanted(number))
            return;
        // Ends moved a little are read from the part already decoded: a large photo is
        // decoded once, not at every arrow key.
        if (!part_ || !part_->image || !partOf_.sameAs(source) ||
            !holdsReading(*part_, first, second)) {
            partOf_ = source;
            part_ = decodeAround(source, first, second, slack, stillWanted(number));
            if (!wanted(number)) {
                part_.reset();
                return;
            }
        }
        PhotoReading reading = readDecoded(*part_, first, second);
        if (!part_->image)
            part_.reset();
        answer(number, [reading = std::move(reading)](PhotoWorker& worker) {
            emit worker.readingDone(reading);
        });
    }

private:
    bool wanted(quint64 number) const { return newest_.load(std::memory_order_acquire) == number; }
    StillWanted stillWanted(quint64 number) const
    {
        return [this, number] { return wanted(number); };
    }
    // Hands the answer to the window's thread, where it counts only if still the newest.
    template <typename Emit> void answer(quint64 number, Emit emitting)
    {
        if (!wanted(number))
            return;
        PhotoWorker* worker = &worker_;
        QMetaObject::invokeMethod(
            worker,
            [worker, number, emitting = std::move(emitting)] {
                if (worker->newest_.load(std::memory_order_acquire) != number)
                    return;
                worker->busy_ = false;
                emitting(*worker);
            },
            Qt::QueuedConnection);
    }

    PhotoWorker& worker_;
    const std::atomic<quint64>& newest_;
    std::optional<DecodedPhoto> part_;
    PhotoSource partOf_;
};

PhotoWorker::PhotoWorker(QObject* parent) : QObject(parent)
{
    thread_.setObjectName(QStringLiteral("PhotoWorker"));
    runner_ = new Runner(*this, newest_);
    runner_->moveToThread(&thread_);
    thread_.start();
}

PhotoWorker::~PhotoWorker()
{
    stop();
    thread_.quit();
    thread_.wait();
    delete runner_;
}

quint64 PhotoWorker::next()
{
    busy_ = true;
    return newest_.fetch_add(1, std::memory_order_acq_rel) + 1;
}

void PhotoWorker::open(const PhotoSource& source, int longestSide)
{
    const quint64 number = next();
    Runner* runner = runner_;
    QMetaObject::invokeMethod(
        runner_,
        [runner, number, source, longestSide] { runner->open(number, source, longestSide); },
        Qt::QueuedConnection);
}

void PhotoWorker::read(const PhotoSource& source, QPointF first, QPointF second, double slack)
{
    const quint64 number = next();
    Runner* runner = runner_;
    QMetaObject::invokeMethod(
        runner_,
        [runner, number, source, first, second, slack] {
            runner->read(number, source, first, second, slack);
        },
        Qt::QueuedConnection);
}

void PhotoWorker::stop()
{
    newest_.fetch_add(1, std::memory_order_acq_rel);
    busy_ = false;
}

} // namespace tintavel
