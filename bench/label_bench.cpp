// SPDX-License-Identifier: GPL-3.0-or-later
// What a sheet of 33 labels (Avery L7157) costs: laid out, its labels made, written as a PDF,
// and the whole command as a script runs it, from the process's start to the file written.
#include "label_painter.h"
#include "label_pdf.h"
#include "label_sheet.h"
#include "value_list.h"

#include <QGuiApplication>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// 33 values of every kind: E24 and E96 values, fractions of an ohm, megaohms.
const char* const Values = "0R1 0R47 4R7 10 22 47R 100 475 1k 4k7 4k75 10k 12k1 47k 100k 1M 1M5 "
                           "4M7 10M 47M 100M 999M 0R22 1R 2k2 6k8 33k 330k 68R 976k 5k1 8k2 3M3";

std::vector<tintavel::Resistance> values()
{
    return tintavel::readValueList(Values).values;
}

void BM_SheetLayout(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(tintavel::layOut(tintavel::AveryL7157, 33, {}).boxes.data());
}
BENCHMARK(BM_SheetLayout)->Unit(benchmark::kMicrosecond);

// The values read and each label made: its content, its texts in the language.
void BM_LabelsMade(benchmark::State& state)
{
    for (auto _ : state) {
        const tintavel::LabelJob job = tintavel::labelJob(tintavel::AveryL7157, {}, values());
        benchmark::DoNotOptimize(job.labels.data());
    }
}
BENCHMARK(BM_LabelsMade)->Unit(benchmark::kMicrosecond);

void BM_PdfWritten(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("labels.pdf"));
    const tintavel::LabelJob job = tintavel::labelJob(tintavel::AveryL7157, {}, values());
    for (auto _ : state)
        if (!tintavel::writeLabelsPdf(path, job).isEmpty())
            state.SkipWithError("not written");
}
BENCHMARK(BM_PdfWritten)->Unit(benchmark::kMillisecond);

// tintavel --labels VALUES --pdf FILE, in a process of its own, with no display.
void BM_Command(benchmark::State& state)
{
    QTemporaryDir folder;
    const QStringList arguments{QStringLiteral("--labels"), QString::fromLatin1(Values),
                                QStringLiteral("--pdf"),
                                folder.filePath(QStringLiteral("labels.pdf"))};
    for (auto _ : state) {
        QProcess command;
        command.start(QStringLiteral(TINTAVEL_PROGRAM), arguments);
        if (!command.waitForFinished(30000) || command.exitCode() != 0)
            state.SkipWithError("the command failed");
    }
}
BENCHMARK(BM_Command)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char* argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
