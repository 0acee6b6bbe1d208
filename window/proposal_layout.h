// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form_builder.h"

namespace tintavel {

// The series line's words, then the proposals offered, flowing in lines in their room, as
// many proposals as fit; without proposals, the line back in its designed place.
void placeProposals(const FormControls& controls);

} // namespace tintavel
