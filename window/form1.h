#pragma once

#include "calculator.h"
#include "display.h"

#include <QHash>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>

class QAbstractButton;
class QLabel;
class QPlainTextEdit;

namespace tintavel {

class BevelPanel;
class MemoStandIn;
class Shape;

// How the window reaches outside itself for a reset; tests replace both.
struct Shell {
    // The program's own executable, taken once at start-up.
    QString executable;
    // Starts a new process of `executable`; false when it could not be started.
    std::function<bool(const QString& executable)> launch;
    // Ends the running instance once the current event has been handled.
    std::function<void()> terminate;

    static Shell forThisProcess();
};

class TForm1 : public QWidget, public Display {
    Q_OBJECT
public:
    explicit TForm1(Shell shell = Shell::forThisProcess(), QWidget* parent = nullptr);

    const CalculatorState& state() const { return calculator_.state(); }

    // The instructions memo, built now if the window has not got round to it yet.
    QPlainTextEdit* memo();

    // Click handlers.
    void Button1Click() { calculator_.Button1Click(); }
    void Button2Click() { calculator_.Button2Click(); }
    void Button3Click() { calculator_.Button3Click(); }
    void Button4Click() { calculator_.Button4Click(); }
    void ButtonClick(QAbstractButton* sender);
    void RadioButton1Click() { calculator_.RadioButton1Click(); }
    void RadioButton2Click() { calculator_.RadioButton2Click(); }
    void RadioButton3Click() { calculator_.RadioButton3Click(); }
    void RadioButton4Click() { calculator_.RadioButton4Click(); }
    void RAZ1Click();

    // Display.
    void setBandFill(BandShape band, Colour colour) override;
    void setCaption(CaptionLabel label, std::string_view text) override;
    void setOptionsPanelVisible(bool visible) override;
    void showErrorBox(std::string_view caption, std::string_view text) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void build();
    void wire();
    void describeBand(BandShape band);
    template <typename T> T* control(const char* name) const;

    Shell shell_;
    Calculator calculator_{*this};
    QHash<QString, QWidget*> controls_;
    QWidget* background_ = nullptr;
    QPointer<MemoStandIn> memoStandIn_; // until the memo's editor has been built
    std::array<QString, 4> bandNames_;  // what screen readers call the bands before painting
    bool restarting_ = false;
};

} // namespace tintavel
