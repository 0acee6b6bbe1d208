// SPDX-License-Identifier: GPL-3.0-or-later
#include "placement.h"

#include "form1.h"
#include "layout.h"

#include <QGuiApplication>
#include <QMargins>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <optional>

namespace tintavel {
namespace {

int fitted(int designed, int length, int start, int room)
{
    return std::max(start, std::min(designed, start + room - length));
}

} // namespace

QPoint fittedPosition(const QRect& designed, const QRect& available)
{
    return {fitted(designed.x(), designed.width(), available.x(), available.width()),
            fitted(designed.y(), designed.height(), available.y(), available.height())};
}

namespace {

// The screen's available area and the window's frame: the designed one (960 x 584 outside,
// 944 x 545 inside) for as long as the window manager has not said what its frame is.
struct Room {
    QRect available;
    QMargins frame{8, 31, 8, 8};
};

std::optional<Room> roomFor(const TForm1& form, QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    Room room{screen->availableGeometry()};
    if (form.isVisible() && form.frameGeometry() != form.geometry()) {
        const QRect outer = form.frameGeometry();
        const QRect inner = form.geometry();
        room.frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                              outer.right() - inner.right(), outer.bottom() - inner.bottom());
    }
    return room;
}

} // namespace

void placeOnScreen(TForm1& form)
{
    const QPoint designedPlace(FormLeft, FormTop);
    const auto room =
        roomFor(form, form.isVisible() ? form.screen() : QGuiApplication::screenAt(designedPlace));
    if (!room)
        return;
    form.scrolling().fitInto(room->available.size().shrunkBy(room->frame));
    const QSize outer = form.size().grownBy(room->frame);
    const QPoint place = fittedPosition(QRect(designedPlace, outer), room->available);
    if (place != form.pos())
        form.move(place);
}

void fitToScreen(TForm1& form)
{
    if (const auto room = roomFor(form, form.screen()))
        form.scrolling().fitInto(room->available.size().shrunkBy(room->frame));
}

} // namespace tintavel
