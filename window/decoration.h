// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

namespace tintavel {

struct FormControls;

// What the window and its controls carry beyond the layout's table. The window: its title,
// icon, font (which the controls take unless they have their own) and designed size.
void decorateWindow(QWidget& form);
// The controls, once built: the keys of "RAZ" (those of "new"), of the photo button (those
// of "open") and of the labels button (those of "print"), each told in the control's name or
// tooltip; the inks the theme calls for.
void decorateControls(const FormControls& controls);
// The theme changed: the designed inks that must read on it, again.
void followTheme(const FormControls& controls);

} // namespace tintavel
