// SPDX-License-Identifier: GPL-3.0-or-later
// The hand-over of a reset, with small shell scripts as the new copy: what it is given
// (its command line, the pipe named in its environment) and how each way it can go is told.
#include "handover.h"
#include "qt_test_support.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

using namespace tintavel;

namespace {

// Starts `/bin/sh -c script` as the new copy and waits for the answer.
std::optional<bool> handOverTo(const char* script, int patienceMs = 5000, qint64* tookMs = nullptr)
{
    QObject owner;
    std::optional<bool> answer;
    QElapsedTimer clock;
    clock.start();
    startNewCopy(
        &owner, QStringLiteral("/bin/sh"), {"sh", "-c", script},
        [&answer](bool cameUp) { answer = cameUp; }, patienceMs);
    if (!QTest::qWaitFor([&answer] { return answer.has_value(); }, patienceMs + 2000))
        return std::nullopt;
    if (tookMs)
        *tookMs = clock.elapsed();
    return answer;
}

} // namespace

class HandOverTest : public QObject {
    Q_OBJECT

private slots:
    void init() { tintavel::testing::failOnWarnings(); }

    void howItGoes_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("cameUp");
        QTest::newRow("reports shown") << "printf 1 >&$TINTAVEL_HANDOVER_FD" << true;
        QTest::newRow("reports, then runs on")
            << "printf 1 >&$TINTAVEL_HANDOVER_FD; sleep 1" << true;
        QTest::newRow("exits at once") << "exit 0" << false;
        QTest::newRow("fails") << "exit 127" << false;
        QTest::newRow("closes the pipe, runs on")
            << "exec 3>&-; eval \"exec $TINTAVEL_HANDOVER_FD>&-\"; sleep 5" << false;
        QTest::newRow("says something else")
            << "printf x >&$TINTAVEL_HANDOVER_FD; sleep 5" << false;
    }

    void howItGoes()
    {
        QFETCH(QString, script);
        QFETCH(bool, cameUp);
        qint64 took = 0;
        QCOMPARE(handOverTo(qPrintable(script), 5000, &took), std::optional<bool>(cameUp));
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
    }

    // Silent past the time allowed: given up, and the copy ended, not left to come up late.
    void silentCopyIsEnded()
    {
        QTemporaryDir dir;
        const QString marker = dir.filePath(QStringLiteral("still-running"));
        const QByteArray script = "sleep 1; touch '" + marker.toLocal8Bit() + "'";
        qint64 took = 0;
        QCOMPARE(handOverTo(script.constData(), 300, &took), std::optional<bool>(false));
        QVERIFY(took >= 300);
        QTest::qWait(1500);
        QVERIFY2(!QFile::exists(marker), "the silent copy ran on");
    }

    // A copy stopped before its exec (posix_spawn would wait for that exec, and the window
    // with it): the window goes on meanwhile, the limit covers the start, and the copy is
    // ended and collected.
    void stoppedBeforeExec()
    {
        QObject owner;
        std::optional<bool> answer;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        QElapsedTimer clock;
        clock.start();
        const long long child = startNewCopy(
            &owner, QStringLiteral("/bin/true"), {"true"},
            [&answer](bool cameUp) { answer = cameUp; }, 400, [] { ::raise(SIGSTOP); });
        QVERIFY(child > 0);
        QVERIFY2(clock.elapsed() < 200, "the start waited on the new process");
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 3000);
        QCOMPARE(*answer, false);
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY2(ticks >= 10, qPrintable(QString::number(ticks)));
        QTRY_VERIFY(::kill(pid_t(child), 0) != 0 && errno == ESRCH);
    }

    // The window closed while the new copy has not answered: the copy goes with it, and no
    // answer comes.
    void ownerGoneWhileWaiting()
    {
        auto* owner = new QObject;
        bool answered = false;
        const long long child =
            startNewCopy(owner, QStringLiteral("/bin/sh"), {"sh", "-c", "sleep 30"},
                         [&answered](bool) { answered = true; });
        QVERIFY(child > 0);
        QTest::qWait(100);
        delete owner;
        QTRY_VERIFY(::kill(pid_t(child), 0) != 0 && errno == ESRCH);
        QTest::qWait(100);
        QVERIFY(!answered);
    }

    void missingExecutable()
    {
        QObject owner;
        std::optional<bool> answer;
        startNewCopy(&owner, QStringLiteral("/nonexistent/tintavel"), {"tintavel"},
                     [&answer](bool cameUp) { answer = cameUp; });
        QTRY_COMPARE(answer, std::optional<bool>(false));
    }

    // The command line goes over unchanged, blanks, accents and Qt's options included.
    void commandLineUnchanged()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("args"));
        const QByteArray script = "printf '%s|' \"$0\" \"$@\" > '" + out.toLocal8Bit() +
                                  "'; printf 1 >&$TINTAVEL_HANDOVER_FD";
        QObject owner;
        std::optional<bool> answer;
        startNewCopy(&owner, QStringLiteral("/bin/sh"),
                     {"sh", "-c", script.constData(), "tintavel", "-style", "windows", "été à 1 %",
                      "-reverse"},
                     [&answer](bool cameUp) { answer = cameUp; });
        QTRY_VERIFY(answer.has_value());
        QFile args(out);
        QVERIFY(args.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(args.readAll()),
                 QStringLiteral("tintavel|-style|windows|été à 1 %|-reverse|"));
    }

    // The new copy's side: a pipe named in the environment is taken once, and the name
    // goes; anything that is not a pipe is not taken.
    void takingThePipe()
    {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        qputenv("TINTAVEL_HANDOVER_FD", QByteArray::number(ends[1]));
        QCOMPARE(takeHandOverPipe(), std::optional<int>(ends[1]));
        QVERIFY(!qEnvironmentVariableIsSet("TINTAVEL_HANDOVER_FD"));
        QVERIFY(::fcntl(ends[1], F_GETFD) & FD_CLOEXEC);
        reportShown(ends[1]);
        char byte = 0;
        QCOMPARE(::read(ends[0], &byte, 1), ssize_t(1));
        QCOMPARE(byte, '1');
        ::close(ends[0]);

        QTemporaryFile file;
        QVERIFY(file.open());
        int other[2];
        QVERIFY(::pipe(other) == 0);
        for (const QByteArray& value :
             {QByteArray("2"), QByteArray("abc"), QByteArray("12x"), QByteArray("-4"),
              QByteArray("99999"), QByteArray::number(file.handle()),
              QByteArray::number(other[0])}) {
            qputenv("TINTAVEL_HANDOVER_FD", value);
            QCOMPARE(takeHandOverPipe(), std::optional<int>());
            QVERIFY(!qEnvironmentVariableIsSet("TINTAVEL_HANDOVER_FD"));
        }
        QCOMPARE(takeHandOverPipe(), std::optional<int>());
        ::close(other[0]);
        ::close(other[1]);
    }

    // A pipe someone filled before handing it over: the report gives up at once rather
    // than hold the new window up.
    void fullPipeHoldsNothingUp()
    {
        int ends[2];
        QVERIFY(::pipe(ends) == 0);
        ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
        const char block[4096] = {};
        while (::write(ends[1], block, sizeof block) > 0) {
        }
        QCOMPARE(errno, EAGAIN);
        ::fcntl(ends[1], F_SETFL, 0);
        qputenv("TINTAVEL_HANDOVER_FD", QByteArray::number(ends[1]));
        const std::optional<int> pipe = takeHandOverPipe();
        QCOMPARE(pipe, std::optional<int>(ends[1]));
        QElapsedTimer clock;
        clock.start();
        reportShown(*pipe);
        QVERIFY(clock.elapsed() < 1000);
        QVERIFY(::fcntl(ends[1], F_GETFD) == -1);
        ::close(ends[0]);
    }
};

TINTAVEL_WIDGET_TEST_MAIN(HandOverTest)
#include "handover_test.moc"
