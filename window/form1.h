// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "display.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QAbstractButton;
class QButtonGroup;
class QFont;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace tintavel {

class Announcer;
class Shape;
struct ControlRow;

// How the window reaches outside itself for a reset; tests replace both.
struct Shell {
    // The program's own executable, taken once at start-up.
    QString executable;
    // Starts a new copy of `executable` and calls `cameUp` once with whether it came up
    // (its window shown); no answer comes after `owner` is gone.
    std::function<void(QObject* owner, const QString& executable,
                       std::function<void(bool cameUp)> cameUp)>
        launch;
    // Ends the running instance once the current event has been handled.
    std::function<void()> terminate;

    static Shell forThisProcess();
};

// A text of the program's own, in the user's language (French until a translation is
// loaded).
QString translated(std::string_view text);

// The designed window font, which the application also takes as its own.
QFont windowFont();

class TForm1 : public QWidget, public Display {
    Q_OBJECT
public:
    explicit TForm1(Shell shell = Shell::forThisProcess(), QWidget* parent = nullptr);

    const CalculatorState& state() const { return calculator_.state(); }

    // The instructions memo.
    QPlainTextEdit* memo() const { return memo_; }

    // What the window last told screen readers, and how often it has.
    const Announcer& announcer() const { return *announcer_; }

    // Click handlers.
    void Button1Click() { perform(&Calculator::Button1Click); }
    void Button2Click() { perform(&Calculator::Button2Click); }
    void Button3Click() { perform(&Calculator::Button3Click); }
    void Button4Click();
    void ButtonClick(QAbstractButton* sender);
    void RadioButton1Click() { perform(&Calculator::RadioButton1Click); }
    void RadioButton2Click() { perform(&Calculator::RadioButton2Click); }
    void RadioButton3Click() { perform(&Calculator::RadioButton3Click); }
    void RadioButton4Click() { perform(&Calculator::RadioButton4Click); }
    void RAZ1Click();
    // Entrée in the value field.
    void ValueEntered();

    // Display.
    void setBandFill(BandShape band, Colour colour) override;
    void setCaption(CaptionLabel label, std::string_view text) override;
    void setOptionsPanelVisible(bool visible) override;
    void setSelectedOption(std::size_t option) override;
    void setArmedBand(int band) override;
    void showErrorBox(std::string_view caption, std::string_view text) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs one operation of the core, then tells screen readers in one message what it
    // changed on the reading, unless it showed an error box, which they read themselves.
    void perform(const std::function<void()>& operation);
    void perform(void (Calculator::*operation)())
    {
        perform([this, operation] { (calculator_.*operation)(); });
    }
    QStringList readingNow() const;
    void announceChanges(const QStringList& before);
    void applyInks();
    void build();
    QWidget* parentFor(const ControlRow& row) const;
    void adopt(const ControlRow& row, QWidget* widget);
    void orderKeyboard();
    void wire();
    void describeBand(BandShape band);

    Shell shell_;
    Calculator calculator_{*this};

    // The controls by role, gathered from the layout as it is built.
    QWidget* background_ = nullptr;
    QPlainTextEdit* memo_ = nullptr;
    QLineEdit* valueField_ = nullptr;
    QWidget* optionsPanel_ = nullptr;
    QAbstractButton* reset_ = nullptr;
    std::array<QAbstractButton*, 4> bandButtons_{};
    QButtonGroup* digitButtons_ = nullptr;
    QButtonGroup* options_ = nullptr;
    std::array<Shape*, BandShapeCount> bands_{};
    std::array<CaptionLabel, BandShapeCount> bandLabels_{};
    std::array<QString, BandShapeCount> bandNames_; // before any painting
    std::array<QLabel*, CaptionLabelCount> captions_{};
    std::array<std::optional<BandShape>, CaptionLabelCount> bandOfCaption_{};
    QString resultName_;
    QColor resetInk_; // as designed
    Announcer* announcer_ = nullptr;

    bool restarting_ = false;
    bool errorShown_ = false;        // during an operation
    bool keyboardActivated_ = false; // the last band button was pressed from the keyboard
};

} // namespace tintavel
