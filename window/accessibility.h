// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "form_builder.h"
#include "layout.h"
#include "text.h"

#include <QString>
#include <QStringList>
#include <QWidget>

namespace tintavel {

// Lets screen readers present the window as a window, shapes as pictures, panels as groups
// and the announcer as a notification.
void installAccessibleRoles();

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

// The reading as a screen reader would be told it, element by element: each band by its name,
// the result by its name (which holds it), the lines by their text, the series line with
// what it proposes as one sentence, what the value field says. Empty where an element shows
// nothing.
QStringList readingNow(const FormControls& controls);

// What a screen reader is told after a change of the reading: each element that changed
// and shows something, in order, as sentences. Empty when nothing changed.
QString changesToAnnounce(const QStringList& before, const QStringList& after);

// Tells screen readers a message once: an object in the Notification role, which a screen
// reader speaks when it appears, shown anew with each message as its name. It draws nothing.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget* parent = nullptr);

    void announce(const QString& message);
    // The last message and how many there have been, for tests.
    QString lastMessage() const { return accessibleName(); }
    int count() const { return count_; }

private:
    int count_ = 0;
};

} // namespace tintavel
