// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

#include <QFont>

namespace tintavel {

// The font of a role of the layout: the designed face where the system has it, the
// nearest one where it has not.
QFont fontFor(const FontRole& role);

// The designed window font, which the application also takes as its own.
QFont windowFont();

} // namespace tintavel
