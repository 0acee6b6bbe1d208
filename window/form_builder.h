// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"

#include <QColor>
#include <QString>

#include <array>

class QAbstractButton;
class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QWidget;

namespace tintavel {

class Shape;

// The controls the program acts on, by role, gathered from the layout as it is built.
struct FormControls {
    QWidget* background = nullptr;
    QPlainTextEdit* memo = nullptr;
    QLineEdit* valueField = nullptr;
    QWidget* optionsPanel = nullptr;
    QAbstractButton* reset = nullptr;
    QColor resetInk; // as designed
    std::array<QAbstractButton*, 4> bandButtons{};
    QButtonGroup* digitButtons = nullptr; // ids: the digits
    QButtonGroup* options = nullptr;      // ids: rows of MultiplierOptions
    std::array<Shape*, BandCount> bands{};
    std::array<Caption, BandCount> bandLabels{};
    std::array<QString, BandCount> bandNames; // what screen readers call them unpainted
    std::array<QLabel*, CaptionCount> captions{};
    QString resultName;

    QLabel* caption(Caption which) const { return captions.at(static_cast<std::size_t>(which)); }
};

// Builds every row of the layout on `form`, in order, so that later rows lie above, and
// sets the keyboard order.
FormControls buildForm(QWidget& form);

// The keyboard order of the controls built on `form`: panels by their tab order, and within
// each the controls by theirs.
void orderKeyboard(QWidget& form);

} // namespace tintavel
