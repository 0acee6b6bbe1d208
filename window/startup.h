#pragma once

#include <functional>

class QWidget;

namespace tintavel {

// The program: application object, main window, event loop. `shown` runs once the window
// has been shown, before the loop starts (the benchmarks hook in there).
int runApplication(int argc, char* argv[], const std::function<void(QWidget& form)>& shown = {});

} // namespace tintavel
