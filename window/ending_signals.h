// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tintavel {

// SIGTERM (a logout), SIGINT and SIGHUP end the program as closing its window does: the
// event loop ends, and whatever the window owns goes with it, a new copy that has not
// answered among them. Watched from just before the event loop runs: until then they end the
// program as they would any. A signal ignored when the program started stays ignored.
void endOnSignals();

// The signal that ended the event loop, or 0. Once everything is torn down, the program
// ends by it (endBySignal), as its parent expects.
int endingSignal();
void endBySignal(int signal);

} // namespace tintavel
