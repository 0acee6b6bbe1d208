// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "text.h"
#include "translatable.h"
#include "value_parser.h"

#include <QLocale>
#include <QString>
#include <QStringList>

class QTranslator;

namespace tintavel {

// A marked text in the user's language: French, the language of the sources, until a
// catalogue is installed.
QString translated(Marked text);

// A text of the core, translated part by part and filled in.
QString shown(const Text& text);

// Installs the program's catalogue for the desktop's UI languages (and Qt's own, for the
// text fields' menus, where the system has it). C and POSIX speak French. Returns the
// language installed, empty for French.
QString installTranslations();

// The locale of the language the window speaks: its catalogue's, or French.
QLocale windowLocale();

// Where the reader writes numbers as their region does: the default locale (the system's,
// LC_NUMERIC, unless set), or where that names no region (C, POSIX), the window's language's.
QLocale numberLocale();
// How typed numbers are read there: its decimal sign and its groups.
NumberStyle numberStyle(const QLocale& locale = numberLocale());

// Installs the program's catalogue for the first of the locale's UI languages that has one,
// and returns it (the application owns it); null when none has.
QTranslator* installCatalogue(const QLocale& locale);
// The same for one language ("de").
QTranslator* installCatalogue(const QString& language);

} // namespace tintavel
