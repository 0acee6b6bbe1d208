// SPDX-License-Identifier: GPL-3.0-or-later
#include "photo_view.h"

#include "language.h"
#include "translatable.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <utility>

namespace tintavel {
namespace {

// An end is grabbed this close to it, in screen pixels; a press moved further is a drag.
constexpr double GrabRadius = 9;
constexpr double DragStart = 4;
// The arrow keys move an end a pixel of the photo, ten with Shift.
constexpr double Step = 1;
constexpr double LongStep = 10;
// The marks, in screen pixels: this far from the body's outline, ticks this long, band marks
// this large; a band's number only where the bands are this far apart. The body found may be a
// little wider than the reader's half width says.
constexpr double Gap = 4;
constexpr double WidthMargin = 1.1;
constexpr double TickLength = 9;
constexpr double BandMarkSize = 8;
constexpr double LeastNumberedPitch = 18;
constexpr double ClickMarkRadius = 5;
// Until the body is found, half its width is taken as a typical body's, a share of its length,
// and a few screen pixels at least.
constexpr double TypicalHalfWidth = 0.17;
constexpr double LeastHalfWidth = 3;
// The most the photo is enlarged to fit its room.
constexpr double MostFitZoom = 4;

// Yellow on a dark edge reads on any photo; the end the keys move in cyan.
const QColor Mark(255, 220, 0);
const QColor ChosenMark(0, 200, 255);
const QColor Edge(0, 0, 0, 190);
const QColor UnsureMark(255, 120, 0);

//: What screen readers call the photo in which the user shows a resistor's body.
constexpr Marked PhotoName = TINTAVEL_TR("Photo");
//: What screen readers and the tooltip say of the photo: how to show the body from the mouse
//: and the keyboard.
constexpr Marked PhotoHelp = TINTAVEL_TR(
    "Un clic sur le corps de la résistance trouve ses deux bouts ; deux clics, ou un glisser, "
    "les marquent ; chaque bout se déplace à la souris. Au clavier : Espace pose les deux bouts "
    "au milieu de la vue, Tab choisit un bout, les flèches le déplacent (Maj : de dix pixels).");
//: What screen readers are told of the body's ends: %1 and %2 the first end's place in the
//: photo's pixels, %3 and %4 the second's.
constexpr Marked EndsPlace = TINTAVEL_TR("Bouts : %1, %2 et %3, %4");

Text whole(double value)
{
    return Text::number(std::to_string(std::lround(value)));
}

QPen thin(const QColor& colour, double width)
{
    QPen pen(colour, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A line drawn on a dark edge, so that it shows on a light photo as on a dark one.
void edged(QPainter& painter, const QLineF& line, const QColor& colour)
{
    painter.setPen(thin(Edge, 3));
    painter.drawLine(line);
    painter.setPen(thin(colour, 1.5));
    painter.drawLine(line);
}

// White words on a dark edge, centred on `at`.
void label(QPainter& painter, QPointF at, const QString& words, const QFont& font)
{
    QPainterPath path;
    const QFontMetricsF metrics(font);
    path.addText(at + QPointF(-metrics.horizontalAdvance(words) / 2,
                              (metrics.ascent() - metrics.descent()) / 2),
                 font, words);
    painter.setPen(thin(Qt::black, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
    painter.fillPath(path, Qt::white);
}

} // namespace

PhotoView::PhotoView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("PhotoView"));
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(translated(PhotoName));
    setAccessibleDescription(translated(PhotoHelp));
    setToolTip(translated(PhotoHelp));
}

void PhotoView::setPhoto(const QImage& shown, QSize photoSize)
{
    shown_ = shown;
    photoSize_ = photoSize;
    ends_ = {};
    body_.reset();
    bands_.clear();
    unsure_.reset();
    chosenBand_.reset();
    selected_.reset();
    dragging_.reset();
    waiting_.reset();
    marking_ = false;
    setAccessibleDescription(translated(PhotoHelp));
    setZoom(zoom_);
}

QSize PhotoView::sizeHint() const
{
    return (QSizeF(photoSize_) * zoom_).toSize().expandedTo(QSize(1, 1));
}

void PhotoView::setZoom(double zoom)
{
    zoom_ = std::clamp(zoom, 0.02, 16.0);
    resize(sizeHint());
    update();
    emit zoomChanged(zoom_);
}

double PhotoView::zoomToFit(QSize room) const
{
    if (photoSize_.isEmpty() || room.isEmpty())
        return 1;
    return std::min({double(room.width()) / photoSize_.width(),
                     double(room.height()) / photoSize_.height(), MostFitZoom});
}

void PhotoView::setEnds(QPointF first, QPointF second)
{
    ends_ = {clamped(first), clamped(second)};
    waiting_.reset();
    forgetBody();
    update();
    announceEnds();
    emit endsChanged(*ends_[0], *ends_[1]);
}

void PhotoView::placeEnds(QPointF first, QPointF second)
{
    ends_ = {clamped(first), clamped(second)};
    forgetBody();
    update();
    announceEnds();
}

void PhotoView::showBody(QPointF first, QPointF second, double halfWidth)
{
    body_ = Body{first, second, halfWidth};
    update();
}

void PhotoView::forgetBody()
{
    body_.reset();
    bands_.clear();
    unsure_.reset();
    chosenBand_.reset();
}

void PhotoView::showBands(std::vector<BandMark> bands, std::optional<int> unsure)
{
    bands_ = std::move(bands);
    unsure_ = unsure;
    if (chosenBand_ && *chosenBand_ >= static_cast<int>(bands_.size()))
        chosenBand_.reset();
    update();
}

void PhotoView::chooseBand(std::optional<int> band)
{
    chosenBand_ = band;
    update();
}

std::optional<QPointF> PhotoView::middle() const
{
    if (!ends_[0] || !ends_[1])
        return std::nullopt;
    return (*ends_[0] + *ends_[1]) / 2;
}

void PhotoView::selectEnd(int end)
{
    if (end >= 0 && end < 2 && ends_[static_cast<std::size_t>(end)])
        selected_ = end;
    update();
}

QPointF PhotoView::toPhoto(QPointF widget) const
{
    return widget / zoom_;
}

QPointF PhotoView::toWidget(QPointF photo) const
{
    return photo * zoom_;
}

QPointF PhotoView::clamped(QPointF photo) const
{
    return {std::clamp(photo.x(), 0.0, double(photoSize_.width())),
            std::clamp(photo.y(), 0.0, double(photoSize_.height()))};
}

std::optional<int> PhotoView::endAt(QPointF widget) const
{
    if (!ends_[0] || !ends_[1])
        return std::nullopt;
    std::optional<int> nearest;
    double best = GrabRadius;
    for (int i = 0; i < 2; ++i) {
        const double distance =
            QLineF(toWidget(*ends_[static_cast<std::size_t>(i)]), widget).length();
        if (distance <= best) {
            best = distance;
            nearest = i;
        }
    }
    return nearest;
}

QRectF PhotoView::bandMark(std::size_t band) const
{
    if (!body_ || !ends_[0] || !ends_[1] || band >= bands_.size())
        return {};
    const QPointF from = toWidget(body_->first);
    const QPointF to = toWidget(body_->second);
    const double length = QLineF(from, to).length();
    if (length < 1)
        return {};
    const QPointF along = (to - from) / length;
    const QPointF across(along.y(), -along.x());
    const QPointF at = from + (to - from) * bands_[band].place;
    const double near = std::max(LeastHalfWidth, WidthMargin * body_->halfWidth * zoom_) + Gap;
    // The mark and its number, on the other side from the ends' line.
    const QPointF middle = at - across * (near + BandMarkSize);
    return QRectF(middle - QPointF(BandMarkSize, BandMarkSize),
                  QSizeF(2 * BandMarkSize, 2 * BandMarkSize));
}

std::optional<int> PhotoView::bandAt(QPointF widget) const
{
    for (std::size_t i = 0; i < bands_.size(); ++i)
        if (bandMark(i).contains(widget))
            return static_cast<int>(i);
    return std::nullopt;
}

void PhotoView::announceEnds()
{
    if (ends_[0] && ends_[1])
        setAccessibleDescription(
            shown(Text(EndsPlace, {whole(ends_[0]->x()), whole(ends_[0]->y()), whole(ends_[1]->x()),
                                   whole(ends_[1]->y())})) +
            QStringLiteral(". ") + translated(PhotoHelp));
}

void PhotoView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().color(QPalette::Dark));
    if (!shown_.isNull()) {
        // Zoomed out, smoothly; zoomed in, the pixels as they are, to be marked one by one.
        const double shownPerPhoto = double(shown_.width()) / std::max(1, photoSize_.width());
        p.setRenderHint(QPainter::SmoothPixmapTransform, zoom_ < shownPerPhoto * 2);
        p.drawImage(QRectF(QPointF(), QSizeF(photoSize_) * zoom_), shown_);
    }
    p.setRenderHint(QPainter::Antialiasing);
    paintMarks(p);
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(visibleRegion().boundingRect().adjusted(1, 1, -2, -2));
    }
}

void PhotoView::paintMarks(QPainter& p) const
{
    QFont small = font();
    small.setBold(true);
    // A lone click, or the first end waiting for the second: a small ring and cross.
    const auto clickMark = [&p](QPointF at) {
        for (const auto& [colour, width] : {std::pair{Edge, 3.0}, std::pair{Mark, 1.5}}) {
            p.setPen(thin(colour, width));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(at, ClickMarkRadius, ClickMarkRadius);
        }
    };
    if (!ends_[0])
        return;
    const QPointF a = toWidget(*ends_[0]);
    if (!ends_[1]) {
        clickMark(a);
        return;
    }
    const QPointF b = toWidget(*ends_[1]);
    const double length = QLineF(a, b).length();
    if (length < 1) {
        clickMark(a);
        return;
    }
    const QPointF along = (b - a) / length;
    // To the left of the way from the first end to the second: above a body lying left to
    // right.
    const QPointF across(along.y(), -along.x());
    // Clear of the body as found, and of the line between the ends.
    double half = TypicalHalfWidth * length;
    if (body_) {
        const QLineF found(toWidget(body_->first), toWidget(body_->second));
        const auto off = [&](QPointF p) { return std::abs(QPointF::dotProduct(p - a, across)); };
        half = WidthMargin * body_->halfWidth * zoom_ + std::max(off(found.p1()), off(found.p2()));
    }
    half = std::max(LeastHalfWidth, half);
    const double near = half + Gap;
    const double far = near + TickLength;

    // The ends: a line along one side, and a tick across each end on both sides, clear of the
    // body; the end the keys move in its own colour, each end numbered past its tick.
    edged(p, QLineF(a + across * (near + far) / 2, b + across * (near + far) / 2), Mark);
    for (int i = 0; i < 2; ++i) {
        const QPointF end = i == 0 ? a : b;
        const QColor colour = selected_ == i ? ChosenMark : Mark;
        edged(p, QLineF(end + across * near, end + across * far), colour);
        edged(p, QLineF(end - across * near, end - across * far), colour);
        const QPointF outwards = i == 0 ? -along : along;
        label(p, end + across * (near + far) / 2 + outwards * 9, QString::number(i + 1), small);
    }

    // The bands, along the body as found: a mark of each one's colour pointing at it from the
    // other side, numbered where they stand far enough apart; the band to check and the band
    // chosen marked the more.
    if (!body_)
        return;
    const QPointF from = toWidget(body_->first);
    const QPointF to = toWidget(body_->second);
    const double pitch = bands_.size() > 1 ? QLineF(from, to).length() *
                                                 (bands_.back().place - bands_.front().place) /
                                                 double(bands_.size() - 1)
                                           : length;
    for (std::size_t i = 0; i < bands_.size(); ++i) {
        const QPointF at = from + (to - from) * bands_[i].place;
        const QPointF tip = at - across * near;
        const QPointF base = at - across * (near + BandMarkSize);
        QPolygonF mark{tip, base + along * BandMarkSize / 2, base - along * BandMarkSize / 2};
        const bool chosen = chosenBand_ == static_cast<int>(i);
        const bool unsure = unsure_ == static_cast<int>(i);
        p.setBrush(bands_[i].colour);
        p.setPen(thin(Edge, 1));
        p.drawPolygon(mark);
        if (chosen || unsure) {
            p.setBrush(Qt::NoBrush);
            p.setPen(thin(chosen ? ChosenMark : UnsureMark, 2));
            p.drawPolygon(mark);
        }
        if (pitch >= LeastNumberedPitch)
            label(p, at - across * (near + BandMarkSize + 9), QString::number(i + 1), small);
    }
}

void PhotoView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    pressedAt_ = at;
    if (const auto band = bandAt(at)) {
        emit bandClicked(*band);
        return;
    }
    if (const auto end = endAt(at)) {
        dragging_ = end;
        selected_ = end;
        waiting_.reset();
    } else if (waiting_) {
        // The second of two clicks: the ends where they fell.
        ends_ = {*waiting_, clamped(toPhoto(at))};
        waiting_.reset();
        forgetBody();
        dragging_ = 1;
        selected_ = 1;
    } else {
        // A click, or the start of a drag from one end to the other.
        ends_ = {clamped(toPhoto(at)), std::nullopt};
        forgetBody();
        selected_.reset();
        marking_ = true;
    }
    update();
}

// A double click is the click before it: the body through it is being sought.
void PhotoView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void PhotoView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF at = event->position();
    if (marking_ && QLineF(at, pressedAt_).length() > DragStart) {
        // One drag marks both ends.
        marking_ = false;
        dragging_ = 1;
        selected_ = 1;
    }
    if (dragging_) {
        ends_[static_cast<std::size_t>(*dragging_)] = clamped(toPhoto(at));
        forgetBody();
        update();
    }
    setCursor(endAt(at) || dragging_ ? Qt::SizeAllCursor
              : bandAt(at)           ? Qt::PointingHandCursor
                                     : Qt::CrossCursor);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (std::exchange(marking_, false)) {
        waiting_ = ends_[0];
        if (waiting_)
            emit clicked(*waiting_);
        return;
    }
    const bool moved = dragging_.has_value();
    dragging_.reset();
    if (moved && ends_[0] && ends_[1]) {
        announceEnds();
        emit endsChanged(*ends_[0], *ends_[1]);
    }
}

void PhotoView::moveSelected(QPointF by)
{
    auto& end = ends_[static_cast<std::size_t>(*selected_)];
    end = clamped(*end + by);
    waiting_.reset();
    forgetBody();
    update();
    if (ends_[0] && ends_[1]) {
        announceEnds();
        emit endsChanged(*ends_[0], *ends_[1]);
    }
}

void PhotoView::keyPressEvent(QKeyEvent* event)
{
    const double step = event->modifiers() & Qt::ShiftModifier ? LongStep : Step;
    if (selected_ && ends_[static_cast<std::size_t>(*selected_)]) {
        switch (event->key()) {
        case Qt::Key_Left: moveSelected({-step, 0}); return;
        case Qt::Key_Right: moveSelected({step, 0}); return;
        case Qt::Key_Up: moveSelected({0, -step}); return;
        case Qt::Key_Down: moveSelected({0, step}); return;
        case Qt::Key_Escape:
            selected_.reset();
            update();
            return;
        default: break;
        }
    }
    if (event->key() == Qt::Key_Space && !(ends_[0] && ends_[1])) {
        // Both ends in the middle of what shows, a third of its width apart.
        const QRectF visible = visibleRegion().boundingRect();
        const QPointF middle = toPhoto(visible.center());
        const double half = visible.width() / 6 / zoom_;
        selected_ = 0;
        setEnds(middle - QPointF(half, 0), middle + QPointF(half, 0));
        return;
    }
    QWidget::keyPressEvent(event);
}

// Tab goes from the first end to the second, then on.
bool PhotoView::focusNextPrevChild(bool next)
{
    if (ends_[0] && ends_[1]) {
        if ((next && selected_ != 1) || (!next && selected_ != 0)) {
            selected_ = next ? (selected_ ? 1 : 0) : (selected_ ? 0 : 1);
            update();
            emit endSelected(*selected_, *ends_[static_cast<std::size_t>(*selected_)]);
            return true;
        }
        selected_.reset();
        update();
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace tintavel
