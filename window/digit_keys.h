// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class QKeyEvent;

namespace tintavel {

// The digit a key gives the window: the digit keys of the keypad and of the main row,
// whatever the keyboard layout (on a French one the main row gives & é " ' ( - è _ ç à
// without Shift, the digits with it); nothing for any other key, nor with Ctrl, Alt,
// AltGr or Meta held.
std::optional<int> digitOfKey(const QKeyEvent& event);

} // namespace tintavel
