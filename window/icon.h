// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tintavel {

// The program's icon, from the pixels rendered at build time.
QIcon programIcon();

} // namespace tintavel
