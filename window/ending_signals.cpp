// SPDX-License-Identifier: GPL-3.0-or-later
#include "ending_signals.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tintavel {
namespace {

#ifdef Q_OS_UNIX
// A handler may only write to a pipe: the event loop hears the other end.
int wakeUp[2] = {-1, -1};
volatile std::sig_atomic_t received = 0;

constexpr int Watched[] = {SIGTERM, SIGINT, SIGHUP};

void onSignal(int signal)
{
    received = signal;
    const auto byte = static_cast<char>(signal);
    // A full pipe holds a wake-up already.
    [[maybe_unused]] const auto written = ::write(wakeUp[1], &byte, 1);
}
#endif

} // namespace

void endOnSignals()
{
#ifdef Q_OS_UNIX
    if (wakeUp[0] >= 0 || ::pipe2(wakeUp, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    auto* notifier =
        new QSocketNotifier(wakeUp[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char bytes[16];
        while (::read(wakeUp[0], bytes, sizeof bytes) > 0) {
        }
        QCoreApplication::quit();
    });
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : Watched) {
        // Ignored when the program started (nohup, a shell's background job): it stays
        // so, as the one who started it asked.
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) == 0 && current.sa_handler == SIG_IGN)
            continue;
        ::sigaction(signal, &action, nullptr);
    }
#endif
}

int endingSignal()
{
#ifdef Q_OS_UNIX
    return received;
#else
    return 0;
#endif
}

void endBySignal(int signal)
{
#ifdef Q_OS_UNIX
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    ::sigaction(signal, &defaults, nullptr);
    ::raise(signal);
#else
    Q_UNUSED(signal);
#endif
}

} // namespace tintavel
