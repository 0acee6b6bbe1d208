// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "accessibility.h"
#include "controls.h"
#include "digit_keys.h"
#include "fonts.h"
#include "icon.h"
#include "language.h"
#include "layout.h"
#include "theme.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QResizeEvent>
#include <QScrollArea>
#include <QSignalBlocker>

#include <array>
#include <string_view>

namespace tintavel {
namespace {

using Handler = void (TForm1::*)();

// Which handler each control's click runs, by the control's name, as the form designer
// would have bound them.
struct Binding {
    std::string_view control;
    Handler handler;
};

constexpr std::array<Binding, 14> Bindings{{
    {"Button1", &TForm1::Button1Click},
    {"Button2", &TForm1::Button2Click},
    {"Button3", &TForm1::Button3Click},
    {"Button4", &TForm1::Button4Click},
    {"RadioButton1", &TForm1::RadioButton1Click},
    {"RadioButton2", &TForm1::RadioButton2Click},
    {"RadioButton3", &TForm1::RadioButton3Click},
    {"RadioButton4", &TForm1::RadioButton4Click},
    {"RadioButton5", &TForm1::RadioButton5Click},
    {"RadioButton6", &TForm1::RadioButton6Click},
    {"RadioButton7", &TForm1::RadioButton7Click},
    {"RadioButton8", &TForm1::RadioButton8Click},
    {"RadioButton9", &TForm1::RadioButton9Click},
    {"RAZ1", &TForm1::RAZ1Click},
}};

QColor toQColor(Colour colour)
{
    return QColor::fromRgb(static_cast<QRgb>(colour.rgb()));
}

} // namespace

TForm1::TForm1(Shell shell, QWidget* parent) : QWidget(parent), shell_(std::move(shell))
{
    installAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(translated(WindowCaption));
    setWindowIcon(programIcon());
    setFont(windowFont());
    resize(FormWidth, FormHeight);
    // Smaller than designed would cut controls off; larger only grows the background.
    setMinimumSize(FormWidth, FormHeight);
    announcer_ = new Announcer(this);
    controls_ = buildForm(*this);
    wire();
}

void TForm1::wire()
{
    for (const Binding& binding : Bindings) {
        auto* control = findChild<QAbstractButton*>(
            QString::fromUtf8(binding.control.data(), qsizetype(binding.control.size())));
        if (!control)
            qFatal("no control %s to bind", binding.control.data());
        const Handler handler = binding.handler;
        if (controls_.options->id(control) >= 0)
            // An option acts when it becomes selected, by mouse or arrow key; a click on
            // the option already selected changes nothing and so runs nothing.
            connect(control, &QAbstractButton::toggled, this, [this, handler](bool on) {
                if (on)
                    (this->*handler)();
            });
        else
            connect(control, &QAbstractButton::clicked, this, handler);
    }
    connect(controls_.digitButtons, &QButtonGroup::buttonClicked, this, &TForm1::ButtonClick);
    connect(controls_.valueField, &QLineEdit::returnPressed, this, &TForm1::edt1Enter);
    for (QAbstractButton* band : controls_.bandButtons)
        band->installEventFilter(this);

    // The usual "new" keys do what "RAZ" does, and it says so.
    controls_.reset->setShortcut(QKeySequence::New);
    const QString keys = controls_.reset->shortcut().toString(QKeySequence::NativeText);
    controls_.reset->setAccessibleName(resetName(keys));
    controls_.reset->setToolTip(resetTip(keys));
    applyInks(*controls_.reset, controls_.resetInk, *controls_.valueField);
}

void TForm1::Button4Click()
{
    perform([this] { calculator_.armBand(MultiplierBand); });
    // Opened from the keyboard, the options take the focus: the selected one, or the first.
    if (keyboardActivated_ && controls_.optionsPanel->isVisible()) {
        QAbstractButton* option = controls_.options->checkedButton();
        controls_.options->button(0)->setFocus(Qt::TabFocusReason);
        if (option)
            option->setFocus(Qt::TabFocusReason);
    }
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
    }
}

void TForm1::RAZ1Click()
{
    // One old instance gives exactly one new one, however often the button is hit
    // before this one has gone; and it goes only once the new one has come up.
    if (restarting_)
        return;
    restarting_ = true;
    setCursor(Qt::BusyCursor);
    shell_.launch(this, shell_.executable, [this](bool cameUp) {
        if (cameUp) {
            shell_.terminate();
            return;
        }
        unsetCursor();
        restarting_ = false;
        showErrorBox(RestartFailed);
    });
}

// Which way the band buttons were last pressed: the keyboard, or the mouse.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_) {
        if (event->type() == QEvent::Resize)
            controls_.background->setGeometry(canvas_->rect());
        return QWidget::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease: keyboardActivated_ = true; break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: keyboardActivated_ = false; break;
    default: break;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::perform(const std::function<void()>& operation)
{
    const QStringList before = readingNow();
    errorShown_ = false;
    operation();
    if (errorShown_)
        return;
    const QString changes = changesToAnnounce(before, readingNow());
    if (!changes.isEmpty())
        announcer_->announce(changes);
}

// The reading as a screen reader would be told it, element by element: each band by its
// name, the result by its name (which holds it), the line under it and what the value
// field says by their text. Empty where an element shows nothing.
QStringList TForm1::readingNow() const
{
    QStringList reading;
    for (const Shape* band : controls_.bands)
        reading << band->accessibleName();
    const QLabel* result = controls_.caption(Caption::Result);
    reading << (result->text().isEmpty() ? QString() : result->accessibleName());
    for (const Caption line : {Caption::SeriesLine, Caption::ValueMessage})
        reading << controls_.caption(line)->text();
    return reading;
}

void TForm1::paintBand(Band band, const NamedColour& colour)
{
    const auto index = static_cast<std::size_t>(band);
    controls_.bands.at(index)->setFill(toQColor(colour.colour));
    bandColours_.at(index) = colour.name;
    describeBand(band);
}

void TForm1::setCaption(Caption caption, const Text& text)
{
    QLabel* target = controls_.caption(caption);
    target->setText(shown(text));
    for (std::size_t band = 0; band < BandCount; ++band)
        if (controls_.bandLabels.at(band) == caption)
            describeBand(static_cast<Band>(band));
    if (caption == Caption::ValueMessage)
        controls_.valueField->setAccessibleDescription(target->text());
    if (caption == Caption::Result)
        target->setAccessibleName(target->text().isEmpty()
                                      ? controls_.resultName
                                      : shownResultName(controls_.resultName, target->text()));
}

// Screen readers hear a painted band as "Anneau 1 : Jaune, 4".
void TForm1::describeBand(Band band)
{
    const auto index = static_cast<std::size_t>(band);
    Shape* shape = controls_.bands.at(index);
    const Marked colour = bandColours_.at(index);
    if (colour.french.empty()) {
        shape->setAccessibleName(controls_.bandNames.at(index));
        return;
    }
    shape->setAccessibleName(
        paintedBandName(controls_.bandNames.at(index), colour,
                        controls_.caption(controls_.bandLabels.at(index))->text()));
}

void TForm1::showOptions(bool visible)
{
    // The keyboard goes back where the options came from, not on to the next control.
    QWidget* panel = controls_.optionsPanel;
    const bool hadFocus = panel->isAncestorOf(QApplication::focusWidget());
    panel->setVisible(visible);
    if (!visible && hadFocus)
        controls_.bandButtons.back()->setFocus(Qt::OtherFocusReason);
    // On a small screen, the options come into view as they open, and the result once they
    // close on it.
    if (scroller_)
        scroller_->ensureWidgetVisible(visible ? panel : controls_.caption(Caption::Result), 12,
                                       12);
}

void TForm1::fitInto(const QSize& room)
{
    const QSize designed(FormWidth, FormHeight);
    if (designed.boundedTo(room) == designed) {
        if (scroller_)
            unscrollContent();
        return;
    }
    if (!scroller_)
        scrollContent();
    setMinimumSize(designed.boundedTo(room));
    resize(designed.boundedTo(room));
}

namespace {

// Moves the children of `from` but `except` to `to`, each shown or hidden as it was.
void moveChildren(QWidget* from, QWidget* to, const QWidget* except)
{
    const QObjectList children = from->children(); // a copy: each move takes one away
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (!widget || widget == except)
            continue;
        const bool hidden = widget->isHidden();
        widget->setParent(to);
        widget->setVisible(!hidden);
    }
}

} // namespace

// The designed content moves into a scroll area as it is: the controls keep their places
// on a canvas of the designed size, which grows with the window as the form does.
void TForm1::scrollContent()
{
    canvas_ = new QWidget;
    canvas_->setMinimumSize(FormWidth, FormHeight);
    canvas_->installEventFilter(this);
    moveChildren(this, canvas_, announcer_);
    scroller_ = new QScrollArea(this);
    scroller_->setObjectName(QStringLiteral("scroller"));
    scroller_->setFrameShape(QFrame::NoFrame);
    // The keyboard goes from control to control, not to the area that holds them.
    scroller_->setFocusPolicy(Qt::NoFocus);
    scroller_->setWidgetResizable(true);
    scroller_->setWidget(canvas_);
    scroller_->setGeometry(rect());
    scroller_->show();
    orderKeyboard(*this);
}

// Back to the designed window, on a screen that holds it after all.
void TForm1::unscrollContent()
{
    moveChildren(canvas_, this, nullptr);
    delete scroller_;
    scroller_ = nullptr;
    canvas_ = nullptr;
    orderKeyboard(*this);
    setMinimumSize(FormWidth, FormHeight);
    resize(FormWidth, FormHeight);
    controls_.background->setGeometry(rect());
}

void TForm1::showArmedBand(int band)
{
    for (std::size_t i = 0; i < controls_.bandButtons.size(); ++i)
        controls_.bandButtons.at(i)->setChecked(int(i) + 1 == band);
}

void TForm1::showSelectedOption(std::size_t option)
{
    // Selected, not chosen: the core writes what the choice shows.
    QAbstractButton* button = controls_.options->button(int(option));
    const QSignalBlocker quiet(button);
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
        applyInks(*controls_.reset, controls_.resetInk, *controls_.valueField);
    // The focus shows from the start, not only once Tab has been pressed (the window
    // forgets that on being shown and activated).
    if (event->type() == QEvent::ActivationChange)
        setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::changeEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    if (scroller_)
        scroller_->setGeometry(rect());
    else if (controls_.background)
        controls_.background->setGeometry(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

} // namespace tintavel
