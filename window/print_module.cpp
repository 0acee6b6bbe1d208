// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: Qt's print dialog and printer, loaded by the program on its first print
// (printing.h), so that neither Qt Print Support nor the printing system's plugin loads at
// start.
#include "printing.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

using tintavel::PrintOutcome;
using tintavel::PrintRequest;

extern "C" Q_DECL_EXPORT int tintavel_print(QWidget* parent, const PrintRequest* request)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(request->title);
    // Drawn from the paper's corner: the sheet's margins are the labels' own.
    printer.setFullPage(true);
    printer.setPageLayout(request->pageLayout);
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(request->title);
    dialog.setMinMax(1, request->pages);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, request->pages > 1);
    if (dialog.exec() != QDialog::Accepted)
        return int(PrintOutcome::Cancelled);

    QPainter painter;
    if (!painter.begin(&printer))
        return int(PrintOutcome::Failed);
    const double unitsPerMillimetre = printer.resolution() / 25.4;
    const bool range = printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0;
    const int first = range ? printer.fromPage() : 1;
    const int last = range ? std::min(printer.toPage(), request->pages) : request->pages;
    // Copies the printer cannot make itself are painted again.
    const int copies = printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
    bool started = false;
    for (int copy = 0; copy < copies; ++copy)
        for (int page = first; page <= last; ++page) {
            if (started)
                printer.newPage();
            started = true;
            request->paint(painter, page - 1, unitsPerMillimetre);
        }
    painter.end();
    return int(printer.printerState() == QPrinter::Error ? PrintOutcome::Failed
                                                         : PrintOutcome::Printed);
}
