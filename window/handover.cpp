// SPDX-License-Identifier: GPL-3.0-or-later
#include "handover.h"

#include <QFile>
#include <QPointer>
#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <string_view>

#ifdef Q_OS_UNIX
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

namespace tintavel {
namespace {

constexpr std::string_view PipeVariable = "TINTAVEL_HANDOVER_FD";
constexpr char ShownByte = '1';

std::vector<std::string>& commandLine()
{
    static std::vector<std::string> arguments;
    return arguments;
}

#ifdef Q_OS_UNIX

// Waits for the new copy's word on the read end of the pipe.
class HandOver : public QObject {
public:
    HandOver(QObject* owner, pid_t child, int pipe, std::function<void(bool)> cameUp,
             int patienceMs)
        : QObject(owner), child_(child), pipe_(pipe), cameUp_(std::move(cameUp)),
          notifier_(pipe, QSocketNotifier::Read)
    {
        connect(&notifier_, &QSocketNotifier::activated, this, &HandOver::hear);
        QTimer::singleShot(patienceMs, this, [this] { finish(false); });
    }

    ~HandOver() override
    {
        // The window went before the answer (closed while waiting): the new copy, if it
        // comes up, is then the only one.
        if (!finished_)
            ::close(pipe_);
    }

private:
    void hear()
    {
        char byte = 0;
        const ssize_t got = ::read(pipe_, &byte, 1);
        if (got < 0 && (errno == EINTR || errno == EAGAIN))
            return;
        // Anything but the word, the end of the pipe included, is a copy that did not come up.
        finish(got == 1 && byte == ShownByte);
    }

    void finish(bool cameUp)
    {
        if (finished_)
            return;
        notifier_.setEnabled(false);
        if (!cameUp)
            endChild();
        else
            ::close(pipe_);
        finished_ = true;
        // The answer may open a modal box: nothing of this one is touched after it.
        const auto answer = std::move(cameUp_);
        deleteLater();
        answer(cameUp);
    }

    void endChild()
    {
        ::close(pipe_);
        ::kill(child_, SIGKILL);
        while (::waitpid(child_, nullptr, 0) < 0 && errno == EINTR) {
        }
    }

    pid_t child_;
    int pipe_;
    std::function<void(bool)> cameUp_;
    QSocketNotifier notifier_;
    bool finished_ = false;
};

// The environment with the variable naming the pipe, and no other value of it.
std::vector<std::string> environmentWithPipe(int pipe)
{
    std::vector<std::string> environment;
    const std::string prefix = std::string(PipeVariable) + '=';
    for (char** entry = environ; entry && *entry; ++entry)
        if (std::string_view(*entry).substr(0, prefix.size()) != prefix)
            environment.emplace_back(*entry);
    environment.push_back(prefix + std::to_string(pipe));
    return environment;
}

std::vector<char*> pointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

// A new session, no blocked signals and every signal handled the default way, as a copy
// started from the desktop has; the write end of the pipe the only descriptor added.
pid_t spawn(const QString& executable, std::vector<std::string> arguments, int pipe)
{
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
#ifdef Q_OS_MACOS
    posix_spawn_file_actions_addinherit_np(&actions, pipe);
#else
    // The same descriptor on both sides: only its close-on-exec flag goes.
    posix_spawn_file_actions_adddup2(&actions, pipe, pipe);
#endif
    sigset_t none;
    sigset_t all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    const QByteArray path = QFile::encodeName(executable);
    if (arguments.empty())
        arguments.emplace_back(path.constData());
    std::vector<std::string> environment = environmentWithPipe(pipe);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);
    pid_t child = -1;
    const int error =
        posix_spawn(&child, path.constData(), &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    return error == 0 ? child : -1;
}

#endif

} // namespace

void rememberCommandLine(int argc, char* argv[])
{
    commandLine().assign(argv, argv + argc);
}

const std::vector<std::string>& rememberedCommandLine()
{
    return commandLine();
}

void startNewCopy(QObject* owner, const QString& executable,
                  const std::vector<std::string>& arguments, std::function<void(bool)> cameUp,
                  int patienceMs)
{
#ifdef Q_OS_UNIX
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        cameUp(false);
        return;
    }
    const pid_t child = spawn(executable, arguments, ends[1]);
    ::close(ends[1]);
    if (child < 0) {
        ::close(ends[0]);
        cameUp(false);
        return;
    }
    new HandOver(owner, child, ends[0], std::move(cameUp), patienceMs);
#else
    // Elsewhere the new copy cannot answer yet: it is taken as come up once started.
    Q_UNUSED(owner);
    Q_UNUSED(patienceMs);
    QStringList rest;
    for (std::size_t i = 1; i < arguments.size(); ++i)
        rest << QString::fromLocal8Bit(arguments[i].c_str());
    cameUp(QProcess::startDetached(executable, rest));
#endif
}

std::optional<int> takeHandOverPipe()
{
#ifdef Q_OS_UNIX
    const char* value = std::getenv(std::string(PipeVariable).c_str());
    if (!value)
        return std::nullopt;
    const std::string text = value;
    // Nothing this copy starts in turn is to see it.
    ::unsetenv(std::string(PipeVariable).c_str());
    char* end = nullptr;
    errno = 0;
    const long fd = std::strtol(text.c_str(), &end, 10);
    struct stat status {};
    if (errno != 0 || end == text.c_str() || *end != '\0' || fd < 3 || fd > 1 << 20 ||
        ::fstat(int(fd), &status) != 0 || !S_ISFIFO(status.st_mode))
        return std::nullopt;
    ::fcntl(int(fd), F_SETFD, FD_CLOEXEC);
    return int(fd);
#else
    return std::nullopt;
#endif
}

void reportShown(int pipe)
{
#ifdef Q_OS_UNIX
    // An old copy that gave up waiting has closed its end: no signal for that.
    std::signal(SIGPIPE, SIG_IGN);
    while (::write(pipe, &ShownByte, 1) < 0 && errno == EINTR) {
    }
    ::close(pipe);
#else
    Q_UNUSED(pipe);
#endif
}

} // namespace tintavel
