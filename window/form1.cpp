// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "accessibility.h"
#include "controls.h"
#include "decoration.h"
#include "digit_keys.h"
#include "keyboard.h"
#include "labels_dialog.h"
#include "language.h"
#include "layout.h"
#include "photo_entry.h"
#include "proposal_layout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QResizeEvent>
#include <QShortcut>
#include <QSignalBlocker>

#include <array>

namespace tintavel {
namespace {

// The handlers of the band buttons, by their number, and of the classic options, by their
// place after the first.
using Handler = void (TForm1::*)();
constexpr std::array<Handler, 4> BandButtonHandlers{&TForm1::Button1Click, &TForm1::Button2Click,
                                                    &TForm1::Button3Click, &TForm1::Button4Click};
constexpr std::array<Handler, 4> ClassicOptionHandlers{
    &TForm1::RadioButton1Click, &TForm1::RadioButton2Click, &TForm1::RadioButton3Click,
    &TForm1::RadioButton4Click};

bool isClassicOption(std::size_t row)
{
    return row >= FirstClassicOption && row < FirstClassicOption + ClassicOptionHandlers.size();
}

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour.rgb()));
}

} // namespace

TForm1::TForm1(Shell shell, QWidget* parent)
    : QWidget(parent), restart_(std::move(shell), *this, [this] { showErrorBox(RestartFailed); })
{
    installAccessibleRoles();
    decorateWindow(*this);
    announcer_ = new Announcer(this);
    calculator_.setNumberStyle(numberStyle());
    controls_ = buildForm(*this);
    decorateControls(controls_);
    names_ = std::make_unique<ReadingNames>(controls_);
    keys_ = new KeyboardPolicy(this, controls_);
    scrolling_ = new ScrollingContent(*this, *controls_.background,
                                      *controls_.caption(Caption::Result), announcer_);
    photoEntry_ =
        new PhotoEntry(*this, [this](const std::vector<PhotoValue>& readings, std::size_t index) {
            PhotoReadingTaken(readings, index);
        });
    wire();
    // The choices show what the bands show at start.
    showSelected(Choices::Tolerance, DefaultTolerance);
    showSelected(Choices::Coefficient, std::nullopt);
}

TForm1::~TForm1() = default;

void TForm1::wire()
{
    for (std::size_t band = 0; band < BandButtonHandlers.size(); ++band)
        connect(controls_.bandButtons.at(band), &QAbstractButton::clicked, this,
                BandButtonHandlers.at(band));
    connect(controls_.reset, &QAbstractButton::clicked, this, &TForm1::RAZ1Click);
    connect(controls_.digitButtons, &QButtonGroup::buttonClicked, this, &TForm1::ButtonClick);
    // An option acts on a click, Space or an arrow key, the one already selected too: it
    // shows its result again once the bands have changed. The classic four run their own
    // handlers.
    for (std::size_t i = 0; i < ClassicOptionHandlers.size(); ++i)
        connect(controls_.options->button(int(FirstClassicOption + i)), &QAbstractButton::clicked,
                this, ClassicOptionHandlers.at(i));
    connect(controls_.options, &QButtonGroup::idClicked, this, [this](int option) {
        if (!isClassicOption(std::size_t(option)))
            OptionClick(option);
    });
    connect(controls_.valueField, &QLineEdit::returnPressed, this, &TForm1::edt1Enter);
    // A click takes a tolerance or coefficient, even the one already taken: it closes them.
    connect(controls_.tolerances, &QButtonGroup::idClicked, this, &TForm1::ToleranceClick);
    connect(controls_.coefficients, &QButtonGroup::idClicked, this, &TForm1::CoefficientClick);
    connect(controls_.band(Band::Tolerance), &Shape::pressed, this, &TForm1::Anneau5Click);
    connect(controls_.band(Band::Coefficient), &Shape::pressed, this, &TForm1::Anneau6Click);
    for (std::size_t place = 0; place < controls_.proposals.size(); ++place)
        connect(controls_.proposals.at(place), &QAbstractButton::clicked, this,
                [this, place] { ProposalClick(int(place)); });
    for (const auto& [swatch, tolerance] : controls_.reminder)
        connect(swatch, &Shape::pressed, this,
                [this, index = int(tolerance)] { ToleranceClick(index); });
    // Copying the reading, where no text is selected to copy.
    auto* copy = new QShortcut(QKeySequence::Copy, this);
    connect(copy, &QShortcut::activated, this, &TForm1::CopyReading);
    auto* escape = new QShortcut(Qt::Key_Escape, this);
    connect(escape, &QShortcut::activated, this, &TForm1::EscapeKey);
    connect(controls_.photoButton, &QAbstractButton::clicked, this, &TForm1::Button8Click);
    connect(controls_.labelsButton, &QAbstractButton::clicked, this, &TForm1::Button9Click);
}

void TForm1::Button4Click()
{
    perform([this] { calculator_.armBand(MultiplierBand); });
    if (keys_->byKeyboard())
        keys_->focusChoices(Choices::Multiplier);
}

void TForm1::OptionClick(int option)
{
    chooseMultiplier(std::size_t(option));
}

void TForm1::Anneau5Click(bool byKeyboard)
{
    perform([this] { calculator_.armTolerance(); });
    if (byKeyboard)
        keys_->focusChoices(Choices::Tolerance);
}

void TForm1::Anneau6Click(bool byKeyboard)
{
    perform([this] { calculator_.armCoefficient(); });
    if (byKeyboard)
        keys_->focusChoices(Choices::Coefficient);
}

void TForm1::ToleranceClick(int tolerance)
{
    perform([this, tolerance] { calculator_.chooseTolerance(std::size_t(tolerance)); });
}

void TForm1::CoefficientClick(int choice)
{
    perform([this, choice] {
        calculator_.chooseCoefficient(coefficientOfChoice(std::size_t(choice)));
    });
}

void TForm1::ProposalClick(int place)
{
    const auto index = std::size_t(place);
    if (index >= calculator_.proposals().size())
        return;
    const bool typed = calculator_.proposals()[index].kind == Proposal::Kind::Below ||
                       calculator_.proposals()[index].kind == Proposal::Kind::Above;
    QWidget* focus = QApplication::focusWidget();
    const bool onProposal = std::find(controls_.proposals.begin(), controls_.proposals.end(),
                                      focus) != controls_.proposals.end();
    perform([this, index] { calculator_.applyProposal(index); });
    scrolling_->bringResultIntoView();
    // The proposals go once one is taken: the focus to where a new reading starts, the
    // value field for a typed one.
    if (onProposal && (!focus->isVisible() || !focus->isEnabled()))
        (typed ? static_cast<QWidget*>(controls_.valueField) : controls_.bandButtons.front())
            ->setFocus(Qt::OtherFocusReason);
}

void TForm1::EscapeKey()
{
    for (const Choices choices : {Choices::Multiplier, Choices::Tolerance, Choices::Coefficient})
        if (controls_.panel(choices)->isVisible())
            perform([this, choices] { calculator_.dismissChoices(choices); });
}

void TForm1::CopyReading()
{
    if (const auto reading = calculator_.readingText())
        QGuiApplication::clipboard()->setText(shown(*reading));
}

// The digit is the button's place in its group, whatever its caption reads.
void TForm1::ButtonClick(QAbstractButton* sender)
{
    const int digit = controls_.digitButtons->id(sender);
    if (digit >= 0)
        perform([this, digit] { calculator_.pressDigit(std::size_t(digit)); });
}

void TForm1::edt1Enter()
{
    // A value that reads is selected, so that the next one replaces it, and its editing
    // history goes (setting the text anew drops it); a refused one stays as typed, to be
    // corrected.
    QLineEdit* field = controls_.valueField;
    bool read = false;
    perform(
        [this, field, &read] { read = calculator_.applyTypedValue(field->text().toStdString()); });
    if (read) {
        field->setText(field->text());
        field->selectAll();
        scrolling_->bringResultIntoView();
    }
}

void TForm1::RAZ1Click()
{
    restart_.request();
}

void TForm1::Button8Click()
{
    photoEntry_->chooseFile();
}

void TForm1::Button9Click()
{
    if (!labelsDialog_)
        labelsDialog_ = new LabelsDialog(this);
    labelsDialog_->show();
    labelsDialog_->raise();
    labelsDialog_->activateWindow();
}

void TForm1::PhotoReadingTaken(const std::vector<PhotoValue>& readings, std::size_t index)
{
    perform([this, &readings, index] { calculator_.applyPhotoReadings(readings, index); });
    scrolling_->bringResultIntoView();
    raise();
    activateWindow();
}

void TForm1::perform(const std::function<void()>& operation)
{
    announceChanges(*announcer_, controls_, [this, &operation] {
        errorShown_ = false;
        operation();
        return !errorShown_;
    });
}

void TForm1::paintBand(Band band, const NamedColour& colour, const Text& meaning)
{
    controls_.band(band)->setFill(toQColor(colour.colour));
    // The legend gives way to the coefficient's colour.
    if (band == Band::Coefficient)
        for (QWidget* row : controls_.legend)
            row->hide();
    names_->bandPainted(band, colour.name, shown(meaning));
}

void TForm1::unpaintBand(Band band)
{
    controls_.band(band)->restoreFill();
    if (band == Band::Coefficient)
        for (QWidget* row : controls_.legend)
            row->show();
    names_->bandUnpainted(band);
}

void TForm1::setCaption(Caption caption, const Text& text)
{
    controls_.caption(caption)->setText(shown(text));
    names_->captionShown(caption);
}

void TForm1::showChoices(Choices choices, bool visible)
{
    // The keyboard goes back where the choices came from, not on to the next control.
    QWidget* panel = controls_.panel(choices);
    if (panel->isVisible() == visible)
        return;
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->setVisible(visible);
    if (!visible && hadFocus)
        keys_->openerOf(choices)->setFocus(Qt::OtherFocusReason);
    // On a small screen, choices come into view as they open, and the result once the
    // multipliers close on it.
    if (visible)
        scrolling_->bringIntoView(panel);
    else if (choices == Choices::Multiplier)
        scrolling_->bringResultIntoView();
}

void TForm1::showProposals(const std::vector<ProposalView>& proposals)
{
    for (std::size_t place = 0; place < controls_.proposals.size(); ++place) {
        QAbstractButton* button = controls_.proposals.at(place);
        const bool offered = place < proposals.size();
        button->setText(offered ? shown(proposals[place].text) : QString());
        button->setAccessibleName(offered ? spoken(shown(proposals[place].name)) : QString());
    }
    placeProposals(controls_);
}

void TForm1::showArmedBand(int band)
{
    for (std::size_t i = 0; i < controls_.bandButtons.size(); ++i)
        controls_.bandButtons.at(i)->setChecked(int(i) + 1 == band);
}

void TForm1::showSelected(Choices choices, std::optional<std::size_t> choice)
{
    // Selected, not chosen: the core writes what the choice shows.
    QButtonGroup* group = controls_.group(choices);
    const int id =
        int(choices == Choices::Coefficient ? coefficientChoiceId(choice) : choice.value_or(0));
    QAbstractButton* button = group->button(id);
    const QSignalBlocker quietButton(button);
    const QSignalBlocker quietGroup(group);
    button->setChecked(true);
}

void TForm1::showErrorBox(const Message& message)
{
    errorShown_ = true;
    QMessageBox box(QMessageBox::Critical, translated(message.caption), translated(message.text),
                    QMessageBox::Ok, this);
    box.exec();
}

// Digit keys act as a click on their digit button, except where they are typed as text:
// the memo and the value field take them before they ever reach the window.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (const auto digit = digitOfKey(*event)) {
        controls_.digitButtons->button(*digit)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && controls_.reset)
        followTheme(controls_);
    // The focus shows from the start, not only once Tab has been pressed (the window
    // forgets that on being shown and activated).
    if (event->type() == QEvent::ActivationChange)
        setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    if (scrolling_)
        scrolling_->followResize();
    QWidget::resizeEvent(event);
}

} // namespace tintavel
