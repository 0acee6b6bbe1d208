// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "tables.h"
#include "text.h"

#include <optional>
#include <string_view>

namespace tintavel {

// The result for the digits of a reading and an option, in the option's unit ("4.70 kOhms"),
// or nothing when the option does not show an incomplete value (fewer than three digits).
// Exact, and written with a "." whatever the process locale.
std::optional<Text> resultText(std::string_view digits, const MultiplierOption& option);

} // namespace tintavel
