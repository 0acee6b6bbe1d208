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

namespace tintavel {
namespace {

// An end is grabbed this close to it, in screen pixels; a press moved further is a drag.
constexpr double GrabRadius = 9;
constexpr double DragStart = 4;
constexpr double MarkRadius = 6;
// The arrow keys move an end a pixel of the photo, ten with Shift.
constexpr double Step = 1;
constexpr double LongStep = 10;

//: What screen readers call the photo in which the user marks a resistor's ends.
constexpr Marked PhotoName = TINTAVEL_TR("Photo");
//: What screen readers and the tooltip say of the photo: how to mark the ends from the
//: mouse and the keyboard.
constexpr Marked PhotoHelp = TINTAVEL_TR(
    "Deux clics, ou un glisser, marquent les deux bouts du corps de la résistance ; chaque "
    "bout se déplace à la souris. Au clavier : Espace pose les deux bouts au milieu de la vue, "
    "Tab choisit un bout, les flèches le déplacent (Maj : de dix pixels).");
//: What screen readers are told of the marked ends: %1 and %2 the first end's place in the
//: photo's pixels, %3 and %4 the second's.
constexpr Marked EndsPlace = TINTAVEL_TR("Bouts : %1, %2 et %3, %4");

Text whole(double value)
{
    return Text::number(std::to_string(std::lround(value)));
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
    selected_.reset();
    dragging_.reset();
    marking_ = false;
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
    if (photoSize_.isEmpty())
        return 1;
    return std::min({double(room.width()) / photoSize_.width(),
                     double(room.height()) / photoSize_.height(), 1.0});
}

void PhotoView::setEnds(QPointF first, QPointF second)
{
    ends_ = {clamped(first), clamped(second)};
    update();
    announceEnds();
    emit endsChanged(*ends_[0], *ends_[1]);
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
    std::optional<int> nearest;
    double best = GrabRadius;
    for (int i = 0; i < 2; ++i)
        if (const auto& end = ends_[static_cast<std::size_t>(i)]) {
            const double distance = QLineF(toWidget(*end), widget).length();
            if (distance <= best) {
                best = distance;
                nearest = i;
            }
        }
    return nearest;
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
    const auto pen = [](const QColor& colour, double width) {
        QPen line(colour, width);
        line.setCapStyle(Qt::RoundCap);
        return line;
    };
    // Yellow on a dark edge reads on any photo.
    if (ends_[0] && ends_[1]) {
        const QLineF axis(toWidget(*ends_[0]), toWidget(*ends_[1]));
        p.setPen(pen(QColor(0, 0, 0, 170), 4));
        p.drawLine(axis);
        p.setPen(pen(QColor(255, 220, 0), 2));
        p.drawLine(axis);
    }
    for (int i = 0; i < 2; ++i) {
        const auto& end = ends_[static_cast<std::size_t>(i)];
        if (!end)
            continue;
        const QPointF at = toWidget(*end);
        const bool chosen = selected_ == i;
        p.setPen(pen(QColor(0, 0, 0, 200), chosen ? 4 : 3));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(at, MarkRadius, MarkRadius);
        p.setPen(pen(chosen ? QColor(0, 200, 255) : QColor(255, 220, 0), 2));
        p.drawEllipse(at, MarkRadius, MarkRadius);
        p.setPen(pen(Qt::white, 1));
        QFont small = font();
        small.setBold(true);
        p.setFont(small);
        const QString number = QString::number(i + 1);
        QPainterPath label;
        label.addText(at + QPointF(MarkRadius + 3, -MarkRadius - 2), small, number);
        p.setPen(pen(Qt::black, 3));
        p.drawPath(label);
        p.fillPath(label, Qt::white);
    }
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DashLine));
        p.setBrush(Qt::NoBrush);
        p.drawRect(visibleRegion().boundingRect().adjusted(1, 1, -2, -2));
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
    if (const auto end = endAt(at)) {
        dragging_ = end;
        selected_ = end;
    } else if (ends_[0] && !ends_[1]) {
        // The second click.
        ends_[1] = clamped(toPhoto(at));
        dragging_ = 1;
        selected_ = 1;
    } else {
        // A first click, or a new marking in place of the old one.
        ends_ = {clamped(toPhoto(at)), std::nullopt};
        selected_ = 0;
        marking_ = true;
    }
    update();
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
        update();
    }
    setCursor(endAt(at) || dragging_ ? Qt::SizeAllCursor : Qt::CrossCursor);
}

void PhotoView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    marking_ = false;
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
        if (next && selected_ != 1) {
            selected_ = selected_ ? 1 : 0;
            update();
            return true;
        }
        if (!next && selected_ != 0) {
            selected_ = selected_ ? 0 : 1;
            update();
            return true;
        }
        selected_.reset();
        update();
    }
    return QWidget::focusNextPrevChild(next);
}

} // namespace tintavel
