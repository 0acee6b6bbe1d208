// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_command.h"

#include "label_options.h"
#include "label_pdf.h"
#include "language.h"
#include "text.h"
#include "translatable.h"
#include "value_list.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstdio>

namespace tintavel {
namespace {

//: The labels command's message where the values it is given hold none (blanks only).
constexpr Marked NoValues = TINTAVEL_TR("Aucune valeur à imprimer.");

constexpr int Written = 0;
constexpr int NotWritten = 1;
constexpr int BadInput = 2;

// The command's standard error is its one line: Qt's notices of the environment (no runtime
// folder, a font it substitutes) are none of the user's business there.
void keepFatalOnly(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtFatalMsg)
        std::fprintf(stderr, "tintavel: %s\n", message.toLocal8Bit().constData());
}

int refuse(const QString& why, int status)
{
    std::fprintf(stderr, "tintavel: %s\n", why.toLocal8Bit().constData());
    std::fflush(stderr);
    return status;
}

} // namespace

int runLabelsCommand(char* argv[], const CommandLine& line)
{
    // Qt never sees the arguments, so that a path or a value is never read as one of its
    // options.
    // Text in a PDF needs fonts, which need an application of the GUI kind; no window, so
    // no display: the offscreen platform whatever the environment says.
    static char platform[] = "-platform";
    static char offscreen[] = "offscreen";
    char* own[] = {argv[0], platform, offscreen, nullptr};
    int ownCount = 3;
    qInstallMessageHandler(keepFatalOnly);
    QGuiApplication app(ownCount, own);
    installTranslations();

    const auto parsed = labelOptions(line);
    if (const auto* why = std::get_if<QString>(&parsed))
        return refuse(*why, BadInput);
    const LabelOptions& options = std::get<LabelOptions>(parsed);

    const ValueList list = readValueList(options.values.toStdString(), numberStyle());
    if (!list.refusals.empty())
        return refuse(shown(list.refusals.front()), BadInput);
    if (list.values.empty())
        return refuse(translated(NoValues), BadInput);
    if (const Text problem = sheetProblem(options.sheet, options.printing); !problem.empty())
        return refuse(shown(problem), BadInput);

    const LabelJob job = labelJob(options.sheet, options.printing, list.values);
    if (const QString problem = writeLabelsPdf(options.pdf, job); !problem.isEmpty())
        return refuse(problem, NotWritten);
    return Written;
}

} // namespace tintavel
