// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the program says of a photo's readings: each reading on a line, the bands it was
// unsure of, and why there is none.

#include "photo_result.h"
#include "text.h"

namespace tintavel::photo {

// "4.70 kOhms ±5 % — 4 anneaux : jaune, violet, rouge, or — 62 %".
Text readingText(const Reading& reading);

// "Anneau 2 : marron, ou rouge".
Text doubtText(const Doubt& doubt);

// Why no reading is possible: no bands, a body too short (its length said), no colour.
Text failureText(const Result& result);

} // namespace tintavel::photo
