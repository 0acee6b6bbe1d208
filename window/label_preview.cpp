// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_preview.h"

#include <QPainter>

#include <algorithm>

namespace tintavel {
namespace {

// Fits one page of a label job into a widget. showJob keeps a copy of the job and the page number,
// then asks for a repaint; paintEvent lays down the paper, the label outlines and last the labels.
// The scale and origin are worked out afresh from the widget's current size, so painting and
// onWidget agree after a resize.
constexpr int Border = 8; // pixels round the page
const QColor Paper = Qt::white;
const QColor Outline = QColor::fromRgb(0xB0B0B0);
const QColor Used = QColor::fromRgb(0xDDDDDD);

} // namespace

LabelPreview::LabelPreview(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("LabelsPreview"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void LabelPreview::showJob(const LabelJob& job, int page)
{
    job_ = job;
    page_ = page;
    update();
}

QSize LabelPreview::sizeHint() const
{
    return {380, 520};
}

QSize LabelPreview::minimumSizeHint() const
{
    return {200, 260};
}

double LabelPreview::pixelsPerMillimetre() const
{
    const Sheet& sheet = job_.sheet;
    if (sheet.pageWidth <= 0 || sheet.pageHeight <= 0)
        return 1;
    // The tighter direction wins, so the whole page shows undistorted: at 380 × 520 pixels, a 210
    // × 297 mm page gives min(364 / 210, 504 / 297), about 1.70.
    return std::min((width() - 2 * Border) / sheet.pageWidth,
                    (height() - 2 * Border) / sheet.pageHeight);
}

QPointF LabelPreview::origin() const
{
    const double scale = pixelsPerMillimetre();
    return {(width() - job_.sheet.pageWidth * scale) / 2,
            (height() - job_.sheet.pageHeight * scale) / 2};
}

QPointF LabelPreview::onWidget(QPointF millimetres) const
{
    return origin() + millimetres * pixelsPerMillimetre();
}

void LabelPreview::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const Sheet& sheet = job_.sheet;
    if (sheet.pageWidth <= 0 || sheet.pageHeight <= 0)
        return;
    const double scale = pixelsPerMillimetre();
    // From here on, coordinates are pixels from the paper's corner, as paintLabelPage needs.
    painter.translate(origin());
    painter.fillRect(QRectF(0, 0, sheet.pageWidth * scale, sheet.pageHeight * scale), Paper);
    painter.setPen(QPen(palette().color(QPalette::WindowText), 0));
    painter.drawRect(QRectF(0, 0, sheet.pageWidth * scale, sheet.pageHeight * scale));

    // The labels of the sheet, where they lie: those before the first greyed on the first
    // page.
    if (sheetProblem(sheet, job_.options).empty()) {
        painter.setPen(QPen(Outline, 0, Qt::DashLine));
        for (int place = 0; place < sheet.labelsPerPage(); ++place) {
            const LabelBox box = boxAt(sheet, job_.options, place);
            const QRectF rect(box.x * scale, box.y * scale, box.width * scale, box.height * scale);
            // firstLabel counts from 1 and place from 0: a firstLabel of 4 greys places 0 to 2.
            // The empty brush stops the grey carrying over to later labels.
            painter.setBrush(page_ == 0 && place < job_.options.firstLabel - 1 ? QBrush(Used)
                                                                               : QBrush());
            painter.drawRect(rect);
        }
    }
    paintLabelPage(painter, job_, page_, scale);
}

} // namespace tintavel
