// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "display.h"
#include "proposals.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <array>
#include <utility>
#include <vector>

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
    QAbstractButton* reset = nullptr;
    QAbstractButton* photoButton = nullptr;
    QAbstractButton* labelsButton = nullptr;
    QColor resetInk; // as designed
    std::array<QAbstractButton*, 4> bandButtons{};
    QButtonGroup* digitButtons = nullptr; // ids: the digits
    QButtonGroup* options = nullptr;      // ids: rows of MultiplierOptions
    std::array<Shape*, BandCount> bands{};
    std::array<Caption, BandCount> bandLabels{};
    std::array<QString, BandCount> bandNames;    // what screen readers call them unpainted
    std::array<Marked, BandCount> bandColours{}; // the names of their colours at start
    std::array<QLabel*, CaptionCount> captions{};
    QString resultName;
    std::array<QWidget*, 3> choices{};                    // the panels of choices, as in Choices
    QButtonGroup* tolerances = nullptr;                   // ids: rows of Tolerances
    QButtonGroup* coefficients = nullptr;                 // ids: coefficientChoiceId()
    std::vector<std::pair<Shape*, std::size_t>> reminder; // swatches and their tolerances
    std::vector<QWidget*> legend; // the temperature legend on the sixth band
    QRect seriesLinePlace;        // as designed
    std::array<QAbstractButton*, MaxProposals> proposals{};
    QRect proposalRoom; // where the series line and the proposals go while it offers any

    QLabel* caption(Caption which) const { return captions.at(static_cast<std::size_t>(which)); }
    Shape* band(Band which) const { return bands.at(static_cast<std::size_t>(which)); }
    QWidget* panel(Choices which) const { return choices.at(static_cast<std::size_t>(which)); }
    QButtonGroup* group(Choices which) const
    {
        return which == Choices::Multiplier  ? options
               : which == Choices::Tolerance ? tolerances
                                             : coefficients;
    }
};

// Builds every row of the layout on `form`, in order, so that later rows lie above, and
// sets the keyboard order.
FormControls buildForm(QWidget& form);

// The keyboard order of the controls built on `form`: panels by their tab order, and within
// each the controls by theirs.
void orderKeyboard(QWidget& form);

} // namespace tintavel
