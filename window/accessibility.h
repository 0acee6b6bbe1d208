// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What screen readers make of the window as it runs: the roles of the controls Qt does not
// know, the names of the reading as it changes, and what is told of each change. The words
// themselves are in accessible_names.h, which the builder uses too.

#include "accessible_names.h"
#include "form_builder.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>

namespace tintavel {

// Lets screen readers present the window as a window, shapes as pictures, panels as groups
// and the announcer as a notification.
void installAccessibleRoles();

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

// Runs `operation`, then tells screen readers in one message what it changed on the reading
// `controls` show, unless it showed an error box, which they read themselves: `operation`
// answers whether the reading is to be told.
void announceChanges(Announcer& announcer, const FormControls& controls,
                     const std::function<bool()>& operation);

// The names screen readers hear for the reading, kept with what it shows: a painted band as
// "Anneau 1 : Jaune, 4", or as "Coefficient de température : Rouge, 50 ppm/K" where the
// label over it does not say what it means; units in words; the result by what it shows, the
// markings with it; what the value field says as its description.
class ReadingNames {
public:
    // The bands painted as built are named so at once.
    explicit ReadingNames(const FormControls& controls);

    // `meaning`: what the colour means there, where the label over the band does not say.
    void bandPainted(Band band, Marked colour, const QString& meaning);
    void bandUnpainted(Band band);
    // A caption took a new text.
    void captionShown(Caption caption);

private:
    void nameBand(Band band);

    const FormControls& controls_;
    std::array<Marked, BandCount> colours_{}; // the names of the bands' fills
    std::array<QString, BandCount> meanings_;
};

} // namespace tintavel
