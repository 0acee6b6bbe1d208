// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "label_painter.h"

#include <QString>

namespace tintavel {

// Writes the job as a PDF at `path`, its fonts embedded, its drawing in vectors: through a
// temporary file in the same folder, renamed over the path once whole, so that a failure
// leaves whatever was there. The path is a path, nothing else (no resource, no URL).
// Returns why it could not, empty once written.
QString writeLabelsPdf(const QString& path, const LabelJob& job);

// What a sheet of labels is called as a document: the PDF's title, the print job's name.
QString labelsDocumentName();

} // namespace tintavel
