// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_worker.h"

#include <QMetaObject>

#include <pthread.h>

namespace tintavel {

// A thread of the standard library's rather than a QThread: ThreadSanitizer sees it start and
// be joined.
PhotoWorker::PhotoWorker(QObject* parent) : QObject(parent), thread_([this] { run(); }) {}

// The order matters: `ending_` is set first, so that once `stop()` has called off the running
// work, the loop finds it and returns. Joining blocks until then.
PhotoWorker::~PhotoWorker()
{
    {
        // Set under the lock, so the change cannot fall between the thread's check of `ending_`
        // and its going to sleep, where the wake-up would be lost.
        const std::lock_guard guard(lock_);
        ending_ = true;
    }
    stop();
    woken_.notify_all();
    thread_.join();
}

void PhotoWorker::ask(Request request)
{
    busy_ = true;
    // `fetch_add` gives the old number, so the first request is 1. From here on the work running
    // is unwanted, even before the new request is queued.
    request.number = newest_.fetch_add(1, std::memory_order_acq_rel) + 1;
    {
        const std::lock_guard guard(lock_);
        waiting_ = std::move(request);
    }
    woken_.notify_one();
}

void PhotoWorker::open(const PhotoSource& source)
{
    Request request;
    request.asked = Asked::Open;
    request.source = source;
    ask(std::move(request));
}

void PhotoWorker::readThrough(const PhotoSource& source, QPointF place, double slack)
{
    Request request;
    request.asked = Asked::ReadThrough;
    request.source = source;
    request.first = place;
    request.slack = slack;
    ask(std::move(request));
}

void PhotoWorker::read(const PhotoSource& source, QPointF first, QPointF second, double slack,
                       const photo::Constraint& constraint)
{
    Request request;
    request.source = source;
    request.first = first;
    request.second = second;
    request.slack = slack;
    request.constraint = constraint;
    ask(std::move(request));
}

// Moves the newest number on to one that no request bears. A request still waiting is picked up
// all the same, but `work` gives it up at its first check.
void PhotoWorker::stop()
{
    newest_.fetch_add(1, std::memory_order_acq_rel);
    busy_ = false;
}

void PhotoWorker::run()
{
    // Named for whoever lists the program's threads.
    pthread_setname_np(pthread_self(), "PhotoWorker");
    for (;;) {
        Request request;
        {
            std::unique_lock guard(lock_);
            woken_.wait(guard, [this] { return ending_ || waiting_; });
            if (ending_)
                return;
            // Moving out leaves the optional engaged, so without the reset the next turn would
            // take the emptied request for a new one.
            request = std::move(*waiting_);
            waiting_.reset();
        }
        // Done with the lock released, so `ask` and `deliver` never wait for a decode.
        std::optional<Answer> answer = work(request);
        if (!answer || !wanted(request.number))
            continue;
        {
            const std::lock_guard guard(lock_);
            answer_ = std::move(answer);
        }
        QMetaObject::invokeMethod(this, "deliver", Qt::QueuedConnection);
    }
}

std::optional<PhotoWorker::Answer> PhotoWorker::work(const Request& request)
{
    if (!wanted(request.number))
        return std::nullopt;
    const quint64 number = request.number;
    const StillWanted stillWanted = [this, number] { return wanted(number); };
    Answer answer;
    answer.number = number;
    const auto wholePhoto = [&]() -> const DecodedPhoto& {
        if (!whole_ || !wholeOf_.sameAs(request.source)) {
            wholeOf_ = request.source;
            whole_ = decodeSource(request.source, {}, LongestShown, stillWanted);
        }
        return *whole_;
    };
    if (request.asked == Asked::Open) {
        // Opening starts afresh: even the same source is decoded again, and no part from before is
        // read.
        part_.reset();
        whole_.reset();
        answer.whole = wholePhoto();
        if (answer.whole->image && wanted(number))
            answer.part = partShown(*answer.whole);
        if (!whole_->image)
            whole_.reset();
        return answer;
    }
    QPointF first = request.first;
    QPointF second = request.second;
    if (request.asked == Asked::ReadThrough) {
        const std::optional<FoundEnds> found = bodyThrough(wholePhoto(), request.first);
        if (!wanted(number))
            return std::nullopt;
        if (!found) {
            answer.reading = PhotoReading();
            answer.reading->notFound = true;
            return answer;
        }
        first = found->first;
        second = found->second;
    }
    // Ends moved a little are read from the part already decoded: a large photo is decoded
    // once, not at every arrow key.
    if (!part_ || !part_->image || !partOf_.sameAs(request.source) ||
        !holdsReading(*part_, first, second)) {
        partOf_ = request.source;
        // A photo shown at its full size is read from what is shown, not decoded again.
        if (whole_ && whole_->image && wholeOf_.sameAs(request.source) && whole_->scale >= 1)
            part_ = around(*whole_->image, first, second, request.slack);
        else
            part_ = decodeAround(request.source, first, second, request.slack, stillWanted);
        // A decode called off may have left no usable part. Kept, it would stand under `partOf_`
        // as this photo's.
        if (!wanted(number)) {
            part_.reset();
            return std::nullopt;
        }
    }
    answer.reading = readDecoded(*part_, first, second, request.constraint);
    if (!part_->image)
        part_.reset();
    return answer;
}

void PhotoWorker::deliver()
{
    // Swapped out so that the lock is free before the signals go out: a slot called directly may
    // ask again, which takes the same lock.
    std::optional<Answer> answer;
    {
        const std::lock_guard guard(lock_);
        answer.swap(answer_);
    }
    // Checked again, as a request may have come while this call was queued: with answer 4 left and
    // 5 asked since, 4 is dropped and `busy_` stays set for 5.
    if (!answer || !wanted(answer->number))
        return;
    // Cleared before the signals, or a request made from a slot would have its own `busy_` wiped.
    busy_ = false;
    if (answer->whole)
        emit opened(*answer->whole, answer->part);
    else if (answer->reading)
        emit readingDone(*answer->reading);
}

} // namespace tintavel
