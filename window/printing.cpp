// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing.h"

#include <QCoreApplication>
#include <QLibrary>

namespace tintavel {
namespace {

// Where the module lies from the program's folder, installed and in the build tree alike.
QString modulePath()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/" TINTAVEL_PRINT_MODULE);
}

PrintEntry entry(QString* problem)
{
    // Loaded once and kept: Qt Print Support's objects may outlive a print.
    static QLibrary* module = nullptr;
    static PrintEntry found = nullptr;
    if (!found) {
        if (!module)
            module = new QLibrary(modulePath());
        found = reinterpret_cast<PrintEntry>(module->resolve(PrintEntryName));
        if (!found && problem)
            *problem = module->errorString();
    }
    return found;
}

} // namespace

PrintOutcome printWithDialog(QWidget* parent, const PrintRequest& request, QString* problem)
{
    const PrintEntry print = entry(problem);
    if (!print)
        return PrintOutcome::Failed;
    const int outcome = print(parent, &request);
    return outcome >= 0 && outcome <= int(PrintOutcome::Failed) ? PrintOutcome(outcome)
                                                                : PrintOutcome::Failed;
}

} // namespace tintavel
