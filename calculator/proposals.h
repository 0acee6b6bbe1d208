// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"
#include "resistance.h"
#include "standard_values.h"
#include "tables.h"
#include "text.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace tintavel {

// A resistor the user may hold rather than the one read: the reading with one band taken
// for a colour it is easily mistaken for, the reading from the other end, or, for a typed
// value, a standard value next to it, or another reading of the same text.
struct Proposal {
    enum class Kind { Misread, Backwards, Below, Above, OtherReading };

    Resistance reading;
    Kind kind = Kind::Misread;
    // A misread band (the first to the tolerance band), the colour read on it and the one
    // proposed.
    Band band = Band::First;
    NamedColour read;
    NamedColour proposed;
    // Another reading's notation, and which of the readings it is.
    Notation notation = Notation::Value;
    std::size_t source = 0;

    friend bool operator==(const Proposal&, const Proposal&) = default;
};

// At most this many are shown.
inline constexpr std::size_t MaxProposals = 3;

// Where a whole reading is no standard value for its tolerance: the readings one confused
// band away (Confusions), or read backwards with a tolerance as common as the one read, that
// are standard and give another value or tolerance, each once, likeliest first: the tolerance band
// read for one at least as common (the value stays, in its series), then an often confused pair
// before one confused sometimes, then the smaller change of value. At most `limit`; none for a
// standard reading.
std::vector<Proposal> misreadProposals(const Resistance& reading, std::size_t limit = MaxProposals);

// Where a typed value is no standard value for its tolerance: the standard values next to it
// below and above, with its bands 5 and 6.
std::vector<Proposal> nearestProposals(const Resistance& reading);

// What the line under the bands says of a whole reading, and the readings it offers to take
// by one action: for a multiplier no resistor of this kind has, that and the other end; for
// a typed text that reads more than one way, its other readings; for a reading outside its
// series, the likelier readings (the nearest standard values for a typed one); for a
// standard one, the other end where it is as likely.
struct Advice {
    Text line;
    std::vector<Proposal> proposals;
};
Advice adviceFor(const Resistance& reading, bool typed,
                 const std::vector<Proposal>& otherReadings = {});

// A proposal as shown: "6.04 kOhms (1er anneau bleu, pas violet)", with the tolerance and
// coefficient where they differ from the reading's.
Text proposalText(const Proposal& proposal);
// A proposal as a screen reader names it: its value as the result field would show it, its
// tolerance and coefficient, and what changes.
Text proposalName(const Proposal& proposal);

} // namespace tintavel
