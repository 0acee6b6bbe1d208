// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calculator.h"
#include "display.h"
#include "form_builder.h"
#include "scrolling.h"
#include "shell.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class QAbstractButton;
class QPlainTextEdit;

namespace tintavel {

class Announcer;
class KeyboardPolicy;
class LabelsDialog;
class PhotoEntry;
class ReadingNames;

class TForm1 : public QWidget, public Display {
    Q_OBJECT
public:
    explicit TForm1(Shell shell = Shell::forThisProcess(), QWidget* parent = nullptr);
    ~TForm1() override;

    const CalculatorState& state() const { return calculator_.state(); }

    // The instructions memo.
    QPlainTextEdit* memo() const { return controls_.memo; }

    // What the window last told screen readers, and how often it has.
    const Announcer& announcer() const { return *announcer_; }

    // The view on a screen too small for the window.
    ScrollingContent& scrolling() const { return *scrolling_; }
    // Where the content scrolls, on a screen too small for it; null elsewhere.
    QScrollArea* scroller() const { return scrolling_->area(); }

    // Event handlers, one per control and event; the ten digit buttons share one.
    void Button1Click()
    {
        perform([this] { calculator_.armBand(1); });
    }
    void Button2Click()
    {
        perform([this] { calculator_.armBand(2); });
    }
    void Button3Click()
    {
        perform([this] { calculator_.armBand(3); });
    }
    void Button4Click();
    void ButtonClick(QAbstractButton* sender);
    // The classic four options, and the others by their row of MultiplierOptions; the one
    // shown selected included.
    void RadioButton1Click() { chooseMultiplier(FirstClassicOption); }
    void RadioButton2Click() { chooseMultiplier(FirstClassicOption + 1); }
    void RadioButton3Click() { chooseMultiplier(FirstClassicOption + 2); }
    void RadioButton4Click() { chooseMultiplier(FirstClassicOption + 3); }
    void OptionClick(int option);
    void RAZ1Click();
    // The photo button (and Ctrl+O), and a reading taken from a photo: the readings best
    // first, each as sure as the reader was of it, the place of the one taken.
    void Button8Click();
    void PhotoReadingTaken(const std::vector<PhotoValue>& readings, std::size_t index);
    // How photos come in: the button, a drop, a paste.
    PhotoEntry& photoEntry() const { return *photoEntry_; }
    // The labels button (and Ctrl+P): the window of sheets of labels, built then.
    void Button9Click();
    // That window, once built.
    LabelsDialog* labelsDialog() const { return labelsDialog_; }
    // Entrée in the value field.
    void edt1Enter();
    // Bands 5 and 6 open their choices; a choice, or a swatch of the reminder, takes one.
    void Anneau5Click(bool byKeyboard);
    void Anneau6Click(bool byKeyboard);
    void ToleranceClick(int tolerance);
    void CoefficientClick(int choice);
    // A reading offered after the series line, by its place.
    void ProposalClick(int place);
    // Échap in open choices closes them; Ctrl+C copies the reading.
    void EscapeKey();
    void CopyReading();

    // Display.
    void paintBand(Band band, const NamedColour& colour, const Text& meaning) override;
    void unpaintBand(Band band) override;
    void setCaption(Caption caption, const Text& text) override;
    void showChoices(Choices choices, bool visible) override;
    void showSelected(Choices choices, std::optional<std::size_t> choice) override;
    void showProposals(const std::vector<ProposalView>& proposals) override;
    void showArmedBand(int band) override;
    void showErrorBox(const Message& message) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs one operation of the core, then tells screen readers in one message what it
    // changed on the reading, unless it showed an error box, which they read themselves.
    void perform(const std::function<void()>& operation);
    void chooseMultiplier(std::size_t option)
    {
        perform([this, option] { calculator_.chooseMultiplier(option); });
    }
    void wire();

    Restart restart_;
    Calculator calculator_{*this};
    FormControls controls_;
    std::unique_ptr<ReadingNames> names_;
    Announcer* announcer_ = nullptr;
    KeyboardPolicy* keys_ = nullptr;
    ScrollingContent* scrolling_ = nullptr;
    PhotoEntry* photoEntry_ = nullptr;
    LabelsDialog* labelsDialog_ = nullptr;

    bool errorShown_ = false; // during an operation
};

} // namespace tintavel
