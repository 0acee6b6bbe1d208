// SPDX-License-Identifier: GPL-3.0-or-later
#include "label_painter.h"

#include "colour.h"
#include "fonts.h"
#include "language.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace tintavel {
namespace {

// Drawn in hundredths of a millimetre, so that font sizes, whole numbers of units, are
// exact to a hundredth whatever the device.
constexpr double Units = 100;

// The parts of a label, as shares of its height (the room inside its margin) or width.
constexpr double Margin = 0.07;        // of the height, all round
constexpr double TextColumn = 0.40;    // of the inner width: the value and the codes
constexpr double ColumnGap = 0.04;     // of the inner width
constexpr double ValueSize = 0.36;     // of the inner height
constexpr double CodeSize = 0.13;      // of the inner height
constexpr double ToleranceTag = 0.12;  // of a resistor's row's width
constexpr double BodyHeight = 0.50;    // of a resistor's row
constexpr double MarkHeight = 0.30;    // of a resistor's row
constexpr double MarkGap = 0.03;       // of a resistor's row, under the body
constexpr double LeadLength = 0.05;    // of the resistor's width, each side
constexpr double LeadThickness = 0.07; // of the body's height
constexpr double BandWidth = 0.08;     // of the body's width
constexpr double FirstBand = 0.11;     // the first band's middle, along the body
constexpr double LastDigitBand = 0.66; // the multiplier's
constexpr double ToleranceBand = 0.87; // set apart, as on a resistor
constexpr double Corner = 0.28;        // of the body's height

// Ink: edges dark enough that yellow, white and the beige body show on white paper.
const QColor Ink = QColor::fromRgb(0x000000);
const QColor Edge = QColor::fromRgb(0x303030);
const QColor LeadGrey = QColor::fromRgb(0x707070);
constexpr double EdgeWidth = 0.09; // mm

QColor paintOf(Colour colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour.rgb()));
}

QFont labelFont(double pixelSize, bool bold)
{
    QFont font = fontFor({Face::Arial, 1, bold});
    font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
    // The same shapes and advances on paper as in the preview.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

// The largest size up to `pixelSize` (in hundredths of a millimetre) at which the text
// fits `width` millimetres.
double fitted(const QString& text, double pixelSize, double width, bool bold)
{
    const double advance =
        QFontMetricsF(labelFont(pixelSize, bold)).horizontalAdvance(text) / Units;
    if (advance <= width || advance <= 0)
        return std::floor(pixelSize);
    return std::floor(pixelSize * width / advance);
}

LabelGeometry::Text textIn(const QString& text, const QRectF& room, double share, bool bold)
{
    const double size = fitted(text, room.height() * Units * share, room.width(), bold);
    return {text, room, size, bold};
}

LabelGeometry::Resistor resistorIn(const LabelDrawing::Resistor& drawn, const QRectF& row)
{
    LabelGeometry::Resistor resistor;
    const double rowHeight = row.height();
    const double top = row.top() + rowHeight * (1 - BodyHeight - MarkGap - MarkHeight) / 2;
    const QRectF tag(row.left(), top, row.width() * ToleranceTag, rowHeight * BodyHeight);
    const QRectF area = row.adjusted(row.width() * ToleranceTag, 0, 0, 0);
    const double lead = area.width() * LeadLength;
    resistor.body =
        QRectF(area.left() + lead, top, area.width() - 2 * lead, rowHeight * BodyHeight);
    const double thickness = resistor.body.height() * LeadThickness;
    resistor.leads =
        QRectF(area.left(), resistor.body.center().y() - thickness / 2, area.width(), thickness);
    resistor.tolerance = textIn(drawn.tolerance, tag, 0.45, false);

    const std::size_t digits = drawn.bands.size() - 1;
    const double length = resistor.body.width();
    const double pitch = digits > 1 ? (LastDigitBand - FirstBand) / double(digits - 1) : 0;
    const QRectF markRow(area.left(), resistor.body.bottom() + rowHeight * MarkGap, area.width(),
                         rowHeight * MarkHeight);
    double markSize = markRow.height() * Units;
    for (std::size_t i = 0; i < drawn.bands.size(); ++i) {
        const double middle = resistor.body.left() +
                              length * (i < digits ? FirstBand + pitch * double(i) : ToleranceBand);
        resistor.bands.push_back(QRectF(middle - length * BandWidth / 2, resistor.body.top(),
                                        length * BandWidth, resistor.body.height()));
        // Marks apart by a fifth of the pitch at least: read as one each, not as a word.
        const double room = length * pitch * 0.78;
        resistor.marks.push_back({drawn.bands[i].mark,
                                  QRectF(middle - room / 2, markRow.top(), room, markRow.height()),
                                  0, true});
        markSize =
            std::min(markSize, fitted(drawn.bands[i].mark, markRow.height() * Units, room, true));
    }
    // One size for every mark of a resistor.
    for (LabelGeometry::Text& mark : resistor.marks)
        mark.pixelSize = markSize;
    return resistor;
}

QRectF inUnits(const QRectF& millimetres)
{
    return {millimetres.x() * Units, millimetres.y() * Units, millimetres.width() * Units,
            millimetres.height() * Units};
}

void drawText(QPainter& painter, const LabelGeometry::Text& text, Qt::Alignment alignment)
{
    if (text.text.isEmpty())
        return;
    painter.setFont(labelFont(text.pixelSize, text.bold));
    painter.setPen(Ink);
    painter.drawText(inUnits(text.room), int(alignment) | Qt::TextSingleLine, text.text);
}

void drawResistor(QPainter& painter, const LabelGeometry::Resistor& resistor,
                  const LabelDrawing::Resistor& drawn)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(LeadGrey);
    painter.drawRect(inUnits(resistor.leads));
    const QRectF body = inUnits(resistor.body);
    QPainterPath outline;
    outline.addRoundedRect(body, body.height() * Corner, body.height() * Corner);
    painter.setBrush(paintOf(BandBodyColour));
    painter.drawPath(outline);
    painter.setPen(QPen(Edge, EdgeWidth * Units));
    for (std::size_t i = 0; i < resistor.bands.size(); ++i) {
        painter.setBrush(drawn.bands[i].paint);
        painter.drawRect(inUnits(resistor.bands[i]));
    }
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    drawText(painter, resistor.tolerance, Qt::AlignLeft | Qt::AlignVCenter);
    for (const LabelGeometry::Text& mark : resistor.marks)
        drawText(painter, mark, Qt::AlignHCenter | Qt::AlignTop);
}

void paintLabel(QPainter& painter, const LabelDrawing& label, const LabelGeometry& geometry)
{
    painter.save();
    if (geometry.turned) {
        const QPointF middle = inUnits(geometry.box).center();
        painter.translate(middle);
        painter.rotate(180);
        painter.translate(-middle);
    }
    for (std::size_t i = 0; i < geometry.texts.size(); ++i)
        drawText(painter, geometry.texts[i],
                 Qt::AlignLeft | (i == 0 ? Qt::AlignTop : Qt::AlignBottom));
    for (std::size_t i = 0; i < geometry.resistors.size(); ++i)
        drawResistor(painter, geometry.resistors[i], label.resistors[i]);
    painter.restore();
}

} // namespace

LabelDrawing drawingOf(const LabelContent& content)
{
    LabelDrawing drawing;
    drawing.value = shown(content.value);
    for (const Text& line : {content.smdLine(), content.eia96Line()})
        if (!line.empty())
            drawing.codes << shown(line);
    const auto resistorOf = [](const std::vector<NamedColour>& bands, std::size_t tolerance) {
        LabelDrawing::Resistor resistor;
        for (const NamedColour& band : bands)
            resistor.bands.push_back({paintOf(band.colour), translated(band.mark)});
        resistor.tolerance = shown(Tolerances.at(tolerance).label());
        return resistor;
    };
    drawing.resistors.push_back(resistorOf(content.fiveBands, FiveBandTolerance));
    if (!content.fourBands.empty())
        drawing.resistors.push_back(resistorOf(content.fourBands, FourBandTolerance));
    return drawing;
}

LabelGeometry geometryOf(const LabelDrawing& label, const LabelBox& box)
{
    LabelGeometry geometry;
    geometry.box = QRectF(box.x, box.y, box.width, box.height);
    geometry.turned = box.turned;
    const double margin = box.height * Margin;
    const QRectF inner = geometry.box.adjusted(margin, margin, -margin, -margin);
    const QRectF column(inner.left(), inner.top(), inner.width() * TextColumn, inner.height());
    const double gap = inner.width() * ColumnGap;
    const QRectF drawings(column.right() + gap, inner.top(), inner.right() - column.right() - gap,
                          inner.height());

    const double valueHeight = inner.height() * ValueSize * 1.25;
    geometry.texts.push_back(
        textIn(label.value, QRectF(column.left(), column.top(), column.width(), valueHeight),
               1 / 1.25, true));
    const double codeHeight = inner.height() * CodeSize * 1.25;
    for (qsizetype i = 0; i < label.codes.size(); ++i) {
        const double bottom = column.bottom() - double(label.codes.size() - 1 - i) * codeHeight;
        geometry.texts.push_back(textIn(
            label.codes[i], QRectF(column.left(), bottom - codeHeight, column.width(), codeHeight),
            1 / 1.25, false));
    }
    // A row for each resistor, half the height; one alone in the middle.
    const double rowHeight = drawings.height() / 2;
    const double top = label.resistors.size() > 1 ? drawings.top() : drawings.top() + rowHeight / 2;
    for (std::size_t i = 0; i < label.resistors.size(); ++i) {
        const QRectF row(drawings.left(), top + rowHeight * double(i), drawings.width(), rowHeight);
        geometry.resistors.push_back(resistorIn(label.resistors[i], row));
    }
    return geometry;
}

LabelJob labelJob(const Sheet& sheet, const SheetOptions& options,
                  const std::vector<Resistance>& values)
{
    LabelJob job{sheet, options, layOut(sheet, values.size(), options), {}};
    job.labels.reserve(values.size());
    for (const Resistance& value : values)
        job.labels.push_back(drawingOf(labelFor(value)));
    return job;
}

QPageLayout pageLayoutOf(const Sheet& sheet)
{
    const QSizeF size(sheet.pageWidth, sheet.pageHeight);
    // A standard size by its name, which printers know their paper by; only where it is the
    // sheet's to a fraction of a millimetre, which a fuzzy match is not.
    const QPageSize standard(QPageSize::id(size, QPageSize::Millimeter, QPageSize::FuzzyMatch));
    const QSizeF standardSize = standard.size(QPageSize::Millimeter);
    const bool isStandard = standard.id() != QPageSize::Custom &&
                            std::abs(standardSize.width() - size.width()) < 0.5 &&
                            std::abs(standardSize.height() - size.height()) < 0.5;
    const QPageSize page =
        isStandard ? standard
                   : QPageSize(size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    return QPageLayout(page, QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
}

void paintLabelPage(QPainter& painter, const LabelJob& job, int page, double unitsPerMillimetre)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(unitsPerMillimetre / Units, unitsPerMillimetre / Units);
    for (const LabelBox& box : job.layout.boxes)
        if (box.page == page)
            paintLabel(painter, job.labels.at(box.value),
                       geometryOf(job.labels.at(box.value), box));
    painter.restore();
}

} // namespace tintavel
