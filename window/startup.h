// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

class QWidget;

namespace tintavel {

// What the application is to the desktop and its look, set once the application object
// exists and before any window: its name (the X11 window class), its desktop entry, and
// the window font as its own, so that every widget starts from that one font; and no
// settings, Qt's own neither read nor written.
void setUpApplication();

// The program: application object, main window, event loop. `shown` runs once the window
// has been shown, before the loop starts (the benchmarks hook in there).
int runApplication(int argc, char* argv[], const std::function<void(QWidget& form)>& shown = {});

} // namespace tintavel
