// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The words screen readers hear for the controls: names from the layout's patterns, the
// units said in words, the names and tooltips that tell a control's keys. Text only: the
// controls these go on are the builder's and the window's.

#include "layout.h"
#include "text.h"

#include <QString>

namespace tintavel {

// What screen readers call a control of the layout: its pattern with the colour, the
// detail and its text filled in; empty where its text says enough.
QString accessibleName(const ControlRow& row);

// A band once painted: "Anneau 1 : Jaune, 4", or without a digit "Multiplicateur : Marron"
// (the factor stands in for the digit over the multiplier band).
QString paintedBandName(const QString& band, Marked colour, const QString& digit);

// A text as a screen reader is to say it: the sign Ω, which speech reads as the Greek
// letter, as the word for the unit ("4,7 kΩ": "4,7 kilohms").
QString spoken(const QString& text);

// The result label once it shows something: "Résultat : 4.70 kOhms".
QString shownResultName(const QString& shown);

// "RAZ" with the keys that do what it does.
QString resetName(const QString& keys);
QString resetTip(const QString& keys);
// The photo button's tooltip, with its keys.
QString photoTip(const QString& keys);
// The labels button's.
QString labelsTip(const QString& keys);

} // namespace tintavel
