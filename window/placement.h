// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>

namespace tintavel {

// Where a window goes: its designed place when the whole of it fits in the screen's
// available area; otherwise moved just enough to fit, and to the top left of that area
// along a side where it is larger than the area.
QPoint fittedPosition(const QRect& designed, const QRect& available);

class TForm1;

// Puts the window on its screen: at its designed place where it fits, moved just enough
// where it does not, and on a screen smaller than the window, a window that fits, its
// content scrolling. Again once shown: the window manager's frame is known then.
void placeOnScreen(TForm1& form);

// Fits the window to the screen it is on, where it stands (after a move to another screen).
void fitToScreen(TForm1& form);

} // namespace tintavel
