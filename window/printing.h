// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Printing through Qt Print Support, which lives in a module of its own loaded on the first
// print: the program does not load it at start, nor its print dialog, nor the printing
// system's plugin.

#include <QPageLayout>
#include <QString>

#include <functional>

class QPainter;
class QWidget;

namespace tintavel {

// What to print: pages painted on a painter whose coordinates are the device's, with
// `unitsPerMillimetre` to the millimetre from the paper's top-left corner.
struct PrintRequest {
    QString title; // the print dialog's, and the job's name
    QPageLayout pageLayout;
    int pages = 0;
    std::function<void(QPainter& painter, int page, double unitsPerMillimetre)> paint;
};

enum class PrintOutcome { Printed, Cancelled, Failed };

// Asks for a printer in Qt's print dialog, then prints the pages on it (those asked for,
// as many copies as asked). Failed where the module cannot load or the printer cannot
// start, with why in `problem`.
PrintOutcome printWithDialog(QWidget* parent, const PrintRequest& request, QString* problem);

// The module's one entry, by this name, with C linkage.
using PrintEntry = int (*)(QWidget* parent, const PrintRequest* request);
inline constexpr char PrintEntryName[] = "tintavel_print";

} // namespace tintavel
