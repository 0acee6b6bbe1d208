// SPDX-License-Identifier: GPL-3.0-or-later
#include "decoration.h"

#include "accessible_names.h"
#include "fonts.h"
#include "form_builder.h"
#include "icon.h"
#include "language.h"
#include "layout.h"
#include "theme.h"

#include <QAbstractButton>
#include <QKeySequence>
#include <QLineEdit>
#include <QWidget>

namespace tintavel {

// Dresses a form in two steps: the window's own properties first, then its controls' keys,
// tooltips and inks. The second step works through the widgets FormControls points to, so they
// must exist by then. It ends in followTheme, which can be called again alone when the theme
// changes.
void decorateWindow(QWidget& form)
{
    form.setObjectName(QStringLiteral("Form1"));
    form.setWindowTitle(translated(WindowCaption));
    form.setWindowIcon(programIcon());
    form.setFont(windowFont());
    form.resize(FormWidth, FormHeight);
    // Smaller than designed would cut controls off; larger only grows the background.
    form.setMinimumSize(FormWidth, FormHeight);
}

void decorateControls(const FormControls& controls)
{
    // The usual "new" keys do what "RAZ" does, and it says so.
    controls.reset->setShortcut(QKeySequence::New);
    // Read back from the button, so the texts name the key this platform binds first to "new",
    // such as Ctrl+N.
    const QString keys = controls.reset->shortcut().toString(QKeySequence::NativeText);
    controls.reset->setAccessibleName(resetName(keys));
    controls.reset->setToolTip(resetTip(keys));
    controls.photoButton->setShortcut(QKeySequence::Open);
    controls.photoButton->setToolTip(
        photoTip(controls.photoButton->shortcut().toString(QKeySequence::NativeText)));
    controls.labelsButton->setShortcut(QKeySequence::Print);
    controls.labelsButton->setToolTip(
        labelsTip(controls.labelsButton->shortcut().toString(QKeySequence::NativeText)));
    followTheme(controls);
}

void followTheme(const FormControls& controls)
{
    // The ink comes from controls.resetInk, not from the button's present palette, so repeated
    // calls start from the same colour.
    applyInks(*controls.reset, controls.resetInk, *controls.valueField);
}

} // namespace tintavel
