// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tintavel {

// A reset hands the program over to a new copy of itself, and the old copy ends only once
// the new one has shown its window. The new copy hears of it through the environment: a
// variable private to the program names the write end of a pipe it inherits; the old copy
// reads the other end.

// The program's command line as it was started, Qt's own options and all, taken before
// the toolkit reads it: a new copy gets it unchanged.
void rememberCommandLine(int argc, char* argv[]);
const std::vector<std::string>& rememberedCommandLine();

// Starts `executable` with `arguments` (argv[0] first; an argument list, never a shell)
// and calls `cameUp` once: true when the new copy reports its window shown, false when it
// could not be started, ended or closed the pipe first, or said nothing within
// `patienceMs`. A copy that failed is ended. Answers come through `owner`'s thread, and
// none after `owner` is gone.
void startNewCopy(QObject* owner, const QString& executable,
                  const std::vector<std::string>& arguments, std::function<void(bool)> cameUp,
                  int patienceMs = 10000);

// The new copy's side: the pipe it was handed, taken from the environment (which then no
// longer names it) if it is one; nothing otherwise.
std::optional<int> takeHandOverPipe();
// Tells the old copy that the window is shown, and closes the pipe.
void reportShown(int pipe);

} // namespace tintavel
