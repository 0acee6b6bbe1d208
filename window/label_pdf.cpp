// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_pdf.h"

#include "language.h"
#include "text.h"
#include "translatable.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tintavel {
namespace {

//: Why the labels could not be written as a PDF: %1 the file's path, %2 the system's reason.
constexpr Marked CannotWrite = TINTAVEL_TR("Impossible d'écrire « %1 » : %2");

//: The title of a PDF of labels, which PDF readers show, and the name of a print job of them.
constexpr Marked DocumentName = TINTAVEL_TR("Étiquettes de résistances");

// Qt reads a path that starts with a colon as one of its resources.
QString literally(const QString& path)
{
    return path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path;
}

QString problem(const QString& path, const QString& why)
{
    return shown(
        Text(CannotWrite, {Text::verbatim(path.toStdString()), Text::verbatim(why.toStdString())}));
}

} // namespace

QString labelsDocumentName()
{
    return translated(DocumentName);
}

QString writeLabelsPdf(const QString& path, const LabelJob& job)
{
    QSaveFile file(literally(path));
    if (!file.open(QIODevice::WriteOnly))
        return problem(path, file.errorString());
    {
        QPdfWriter writer(&file);
        writer.setTitle(labelsDocumentName());
        writer.setCreator(QCoreApplication::applicationName());
        writer.setPageLayout(pageLayoutOf(job.sheet));
        QPainter painter;
        if (!painter.begin(&writer)) {
            file.cancelWriting();
            return problem(path, file.errorString());
        }
        const double unitsPerMillimetre = writer.resolution() / MillimetresPerInch;
        for (int page = 0; page < job.layout.pages; ++page) {
            if (page > 0)
                writer.newPage();
            paintLabelPage(painter, job, page, unitsPerMillimetre);
        }
        painter.end();
    }
    if (!file.commit())
        return problem(path, file.errorString());
    return {};
}

} // namespace tintavel
