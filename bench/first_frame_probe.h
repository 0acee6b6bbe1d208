// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Notes when a window's first frame has been painted, for the start-up benchmarks.
// Appends one line to the file named by BENCH_FRAME_LOG:
//   <pid> <realtime ns at the first frame> <ms since the kernel started the process, at the
//   first frame> <peak RSS kB, once complete> <ms at static initialisation>
//   <ms once the window has been shown> <ms once complete>
// "Complete" is when `complete` first says so, checked after the first frame and after
// each later round of events (without it, at the first frame).
// With BENCH_EXIT_AFTER_FRAME=1 the application then quits. Processes this one starts
// always quit after their first frame, so that a reset can be timed.

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

namespace bench {

inline long long nowNs(clockid_t clock)
{
    timespec ts{};
    clock_gettime(clock, &ts);
    return static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

// Milliseconds since the kernel's record of this process's start (/proc/self/stat, field 22,
// in clock ticks since boot).
inline double msSinceKernelStart()
{
    std::ifstream in("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    unsigned long long startTicks = 0;
    for (int i = 3; i <= 22 && fields >> field; ++i)
        if (i == 22)
            startTicks = std::stoull(field);
    const double startMs =
        1000.0 * static_cast<double>(startTicks) / static_cast<double>(sysconf(_SC_CLK_TCK));
    return static_cast<double>(nowNs(CLOCK_BOOTTIME)) / 1e6 - startMs;
}

// When the program's own code starts running, after the loader has done its work.
inline const double staticInitMs = msSinceKernelStart();

class FirstFrameProbe : public QObject {
public:
    explicit FirstFrameProbe(QWidget& window, std::function<bool()> complete = {})
        : QObject(&window), complete_(std::move(complete))
    {
        shownMs_ = msSinceKernelStart();
        exitAfterFrame_ = qgetenv("BENCH_EXIT_AFTER_FRAME") == "1";
        qputenv("BENCH_EXIT_AFTER_FRAME", "1"); // for the instance a reset starts
        // The native window, not the widget: a window covered by opaque children never
        // gets a paint event of its own. Its first expose is painted and flushed in one go.
        window.winId();
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Expose && !seen_ &&
            static_cast<QWindow*>(watched)->isExposed()) {
            seen_ = true;
            // The frame is complete and flushed once the expose has been handled.
            QTimer::singleShot(0, this, [this] {
                frameRealtime_ = nowNs(CLOCK_REALTIME);
                frameMs_ = msSinceKernelStart();
                waitUntilComplete();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void waitUntilComplete()
    {
        if (complete_ && !complete_()) {
            QTimer::singleShot(0, this, [this] { waitUntilComplete(); });
            return;
        }
        report();
    }

    void report()
    {
        const double completeMs = msSinceKernelStart();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        if (const QByteArray log = qgetenv("BENCH_FRAME_LOG"); !log.isEmpty()) {
            if (FILE* out = std::fopen(log.constData(), "a")) {
                std::fprintf(out, "%d %lld %.3f %ld %.3f %.3f %.3f\n", static_cast<int>(getpid()),
                             frameRealtime_, frameMs_, usage.ru_maxrss, staticInitMs, shownMs_,
                             completeMs);
                std::fclose(out);
            }
        }
        if (exitAfterFrame_)
            QCoreApplication::quit();
    }

    std::function<bool()> complete_;
    long long frameRealtime_ = 0;
    double frameMs_ = 0;
    double shownMs_ = 0;
    bool seen_ = false;
    bool exitAfterFrame_ = false;
};

} // namespace bench
