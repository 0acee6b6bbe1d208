// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

#include <QFont>

#include <thread>

namespace tintavel {

// The font of a role of the layout: the designed face where the system has it, the
// nearest one where it has not.
QFont fontFor(const FontRole& role);

// The designed window font, which the application also takes as its own.
QFont windowFont();

// Fontconfig reads its configuration and caches (a couple of milliseconds the first font
// waits for) on a second thread for as long as this lives, so that the main thread can
// wait for something else meanwhile. Fontconfig reads the environment there: nothing may
// write it until this is gone. Where no thread can be had, the first font reads them on
// the main thread, as where there is no fontconfig.
class FontConfigurationReader {
public:
    FontConfigurationReader();
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

private:
    std::thread reader_;
};

} // namespace tintavel
