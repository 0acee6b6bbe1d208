// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace tintavel {

// Where a window goes: its designed place when the whole of it fits in the screen's
// available area; otherwise moved just enough to fit, and to the top left of that area
// along a side where it is larger than the area.
QPoint fittedPosition(const QRect& designed, const QRect& available);

} // namespace tintavel
