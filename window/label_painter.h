// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Labels drawn to be read: the value large, the codes small, and the bands as rings on a
// small resistor body in the program's paints, each edged so that yellow and white show on
// white paper, with the colour's mark under each band. Vector drawing only, on any paint
// device: a PDF, a printer, the preview.

#include "label_content.h"
#include "label_sheet.h"
#include "resistance.h"

#include <QColor>
#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <vector>

class QPainter;

namespace tintavel {

// A label's content in the window's language, as it is drawn.
struct LabelDrawing {
    struct Band {
        QColor paint;
        QString mark;
    };
    struct Resistor {
        std::vector<Band> bands; // the tolerance band last
        QString tolerance;       // "1%"
    };
    QString value;
    QStringList codes;               // the small lines
    std::vector<Resistor> resistors; // five bands, then four where there are
};

LabelDrawing drawingOf(const LabelContent& content);

// Where each part of a label lies, in millimetres on the page: laid out once, then drawn,
// and read back by the tests.
struct LabelGeometry {
    struct Text {
        QString text;
        QRectF room;
        double pixelSize = 0; // the font's, in hundredths of a millimetre
        bool bold = false;
    };
    struct Resistor {
        QRectF body;
        std::vector<QRectF> bands;
        std::vector<Text> marks;
        Text tolerance;
        QRectF leads; // from one lead's end to the other's
    };
    QRectF box;
    bool turned = false;     // everything within the box is turned about its middle
    std::vector<Text> texts; // the value, then the codes
    std::vector<Resistor> resistors;
};

LabelGeometry geometryOf(const LabelDrawing& label, const LabelBox& box);

// A sheet ready to print: where each label goes, and what each shows.
struct LabelJob {
    Sheet sheet;
    SheetOptions options;
    SheetLayout layout;
    std::vector<LabelDrawing> labels; // by value
};

// The job for these values, on a sheet and options sheetProblem finds nothing wrong with.
LabelJob labelJob(const Sheet& sheet, const SheetOptions& options,
                  const std::vector<Resistance>& values);

// The sheet's page, portrait, with no margins: the painter's origin at the paper's corner.
QPageLayout pageLayoutOf(const Sheet& sheet);

// Paints a page of the job on a painter whose coordinates are the device's, with
// `unitsPerMillimetre` to the millimetre from the paper's top-left corner.
void paintLabelPage(QPainter& painter, const LabelJob& job, int page, double unitsPerMillimetre);

} // namespace tintavel
