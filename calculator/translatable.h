// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Marks a text the user sees, so that lupdate lists it for translators (lupdate runs with
// -tr-function-alias QT_TR_NOOP+=TINTAVEL_TR, and takes the namespace, "tintavel", as the
// context). French is the source language; the text is used as it stands.
#define TINTAVEL_TR(text) text
