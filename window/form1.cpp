// SPDX-License-Identifier: GPL-3.0-or-later
#include "form1.h"

#include "controls.h"
#include "handover.h"
#include "layout.h"
#include "messages.h"
#include "tables.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QResource>
#include <QSignalBlocker>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace tintavel {
namespace {

QString fromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The designed faces where the system has them. Linux has none of them; Liberation Sans
// (metric-compatible with Arial) stands in for all three, and is named alone, since each
// family Qt fails to find costs a fontconfig fallback search at start-up.
QStringList familiesFor(Face face)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    Q_UNUSED(face);
    return {QStringLiteral("Liberation Sans")};
#else
    switch (face) {
    case Face::ArialBlack: return {QStringLiteral("Arial Black"), QStringLiteral("Arial")};
    case Face::Arial: return {QStringLiteral("Arial")};
    case Face::Window:
    case Face::SansSerif: break;
    }
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Arial")};
#endif
}

// Liberation Sans stops at Bold; asking it for Black gets the same face through a font
// engine of its own.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
constexpr QFont::Weight HeaviestWeight = QFont::Bold;
#else
constexpr QFont::Weight HeaviestWeight = QFont::Black;
#endif

QFont fontFor(FontRole role)
{
    const FontRole& base = role.face == Face::Window ? WindowFont : role;
    QFont font;
    font.setFamilies(familiesFor(base.face));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(role.pixels > 0 ? role.pixels : WindowFont.pixels);
    font.setWeight(role.face == Face::ArialBlack ? HeaviestWeight
                   : role.bold                   ? QFont::Bold
                                                 : QFont::Normal);
    return font;
}

bool hasOwnFont(const ControlRow& row)
{
    return row.font.face != Face::Window || row.font.pixels != 0 || row.font.bold;
}

QColor colourOf(std::int32_t rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb));
}

Qt::Alignment alignmentOf(Align align)
{
    // Captions sit at the top of their box, as the designed layout expects.
    switch (align) {
    case Align::Left: return Qt::AlignLeft | Qt::AlignTop;
    case Align::Right: return Qt::AlignRight | Qt::AlignTop;
    case Align::Centre: break;
    }
    return Qt::AlignHCenter | Qt::AlignTop;
}

void setInk(QWidget* widget, QPalette::ColorRole role, std::int32_t rgb)
{
    if (rgb == NoColour)
        return;
    QPalette pal = widget->palette();
    pal.setColor(role, colourOf(rgb));
    widget->setPalette(pal);
}

// A pattern of the layout with its %1 (colour), %2 (detail) and %3 (text) filled in.
QString spoken(std::string_view pattern, std::string_view colour, std::string_view detail,
               const QString& text)
{
    return translated(pattern)
        .replace(QLatin1String("%1"), translated(colour))
        .replace(QLatin1String("%2"), translated(detail))
        .replace(QLatin1String("%3"), text);
}

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = translated(row.text);
    switch (row.kind) {
    case Kind::Panel: {
        auto* panel = new BevelPanel(row.look, parent);
        if (row.colour != NoColour) {
            panel->setColour(colourOf(row.colour));
            setInk(panel, QPalette::WindowText, DesignedTextColour);
        }
        return panel;
    }
    case Kind::Shape: {
        auto* shape = new Shape(parent);
        if (row.colour != NoColour)
            shape->setFill(colourOf(row.colour));
        return shape;
    }
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(alignmentOf(row.align));
        label->setAutoFillBackground(!row.transparent);
        label->setWordWrap(row.wordWrap);
        setInk(label, QPalette::WindowText, row.colour);
        return label;
    }
    case Kind::Button: return new QPushButton(text, parent);
    case Kind::SpeedButton: {
        auto* button = new SpeedButton(parent);
        button->setText(text);
        setInk(button, QPalette::ButtonText, row.colour);
        return button;
    }
    case Kind::Option: {
        auto* option = new ColourOption(text, parent);
        if (row.colour != NoColour)
            option->setSwatch(colourOf(row.colour));
        return option;
    }
    case Kind::Memo: {
        auto* memo = new QPlainTextEdit(parent);
        setUpMemo(*memo, text, fontFor(row.font));
        return memo;
    }
    case Kind::Bevel: return new BevelFrame(parent);
    case Kind::Edit: {
        auto* edit = new QLineEdit(parent);
        edit->setPlaceholderText(text);
        return edit;
    }
    }
    return nullptr;
}

// The icon, from the pixels rendered at build time.
QIcon programIcon()
{
    QIcon icon;
    for (const int size : {TINTAVEL_ICON_SIZES}) {
        const QResource pixels(QStringLiteral(":/icons/tintavel-%1.argb").arg(size));
        const QByteArray raw = pixels.uncompressedData();
        if (raw.size() != qsizetype(size) * size * 4)
            continue;
        const QImage image(reinterpret_cast<const uchar*>(raw.constData()), size, size,
                           QImage::Format_ARGB32_Premultiplied);
        icon.addPixmap(QPixmap::fromImage(image.copy()));
    }
    return icon;
}

// What every text reads at, at the least, where the theme and not the design has the say.
constexpr double MinimumContrast = 4.5;

QButtonGroup* buttonGroup(QObject* owner, bool exclusive)
{
    auto* group = new QButtonGroup(owner);
    group->setExclusive(exclusive);
    return group;
}

} // namespace

QString translated(std::string_view text)
{
    if (text.empty())
        return {};
    return QCoreApplication::translate("tintavel", std::string(text).c_str());
}

QFont windowFont()
{
    return fontFor(WindowFont);
}

Shell Shell::forThisProcess()
{
    Shell shell;
    shell.executable = QCoreApplication::applicationFilePath();
    // The command line the program was started with, unchanged; no shell in between.
    shell.launch = [](QObject* owner, const QString& executable, std::function<void(bool)> cameUp) {
        startNewCopy(owner, executable, rememberedCommandLine(), std::move(cameUp));
    };
    shell.terminate = [] { QCoreApplication::quit(); };
    return shell;
}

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
    digitButtons_ = buttonGroup(this, false);
    options_ = buttonGroup(this, true);
    build();
    orderKeyboard();
    wire();
}

// Every row of the layout becomes a control, in order, so that later ones lie above.
void TForm1::build()
{
    for (const ControlRow& row : formLayout()) {
        QWidget* widget = createControl(row, parentFor(row));
        widget->setObjectName(fromUtf8(row.name));
        widget->setGeometry(row.x, row.y, row.width, row.height);
        if (hasOwnFont(row) && row.kind != Kind::Memo)
            widget->setFont(fontFor(row.font));
        if (row.autoSize)
            widget->adjustSize();
        if (row.hidden)
            widget->hide();
        if (!row.accessible.empty())
            widget->setAccessibleName(
                spoken(row.accessible, row.colourName, row.detail, translated(row.text)));
        if (!row.description.empty())
            widget->setAccessibleDescription(translated(row.description));
        adopt(row, widget);
    }
}

QWidget* TForm1::parentFor(const ControlRow& row) const
{
    if (row.parent.empty())
        return const_cast<TForm1*>(this);
    QWidget* parent = findChild<QWidget*>(fromUtf8(row.parent), Qt::FindDirectChildrenOnly);
    auto* panel = qobject_cast<BevelPanel*>(parent);
    if (!panel)
        qFatal("layout: %s lies on %s, which is no panel built before it", row.name.data(),
               row.parent.data());
    return panel->clientArea();
}

// Notes what the control is to the program: a display element, a button to wire.
void TForm1::adopt(const ControlRow& row, QWidget* widget)
{
    switch (row.part) {
    case Part::None: break;
    case Part::Background: background_ = widget; break;
    case Part::Band:
        bands_.at(row.index) = qobject_cast<Shape*>(widget);
        bandLabels_.at(row.index) = row.bandLabel;
        bandOfCaption_.at(static_cast<std::size_t>(row.bandLabel)) =
            static_cast<BandShape>(row.index);
        bandNames_.at(row.index) = widget->accessibleName();
        break;
    case Part::Caption:
        captions_.at(row.index) = qobject_cast<QLabel*>(widget);
        if (row.index == static_cast<std::size_t>(CaptionLabel::Label44))
            resultName_ = widget->accessibleName();
        break;
    case Part::DigitButton:
        digitButtons_->addButton(qobject_cast<QAbstractButton*>(widget), int(row.index));
        break;
    case Part::BandButton:
        // Pressed in while armed. In no button group: there, Tab would stop only at the
        // armed one, as in a radio group.
        bandButtons_.at(row.index - 1) = qobject_cast<QAbstractButton*>(widget);
        bandButtons_.at(row.index - 1)->setCheckable(true);
        widget->installEventFilter(this);
        break;
    case Part::Option:
        options_->addButton(qobject_cast<QAbstractButton*>(widget), int(row.index));
        optionsPanel_ = findChild<QWidget*>(fromUtf8(row.parent), Qt::FindDirectChildrenOnly);
        break;
    case Part::Reset:
        reset_ = qobject_cast<QAbstractButton*>(widget);
        resetInk_ = colourOf(row.colour);
        break;
    case Part::ValueField: valueField_ = qobject_cast<QLineEdit*>(widget); break;
    }
    if (row.kind == Kind::Memo)
        memo_ = qobject_cast<QPlainTextEdit*>(widget);
}

// Keyboard order: panels by their tab order, and within each the controls by theirs.
void TForm1::orderKeyboard()
{
    struct Stop {
        int panelOrder;
        int order;
        QWidget* widget;
    };
    std::vector<Stop> stops;
    const auto layout = formLayout();
    for (const ControlRow& row : layout) {
        if (row.tabOrder < 0 || row.parent.empty())
            continue;
        const auto panel = std::find_if(layout.begin(), layout.end(),
                                        [&](const ControlRow& p) { return p.name == row.parent; });
        stops.push_back({panel->tabOrder, row.tabOrder, findChild<QWidget*>(fromUtf8(row.name))});
    }
    std::sort(stops.begin(), stops.end(), [](const Stop& a, const Stop& b) {
        return std::pair(a.panelOrder, a.order) < std::pair(b.panelOrder, b.order);
    });
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1].widget, stops[i].widget);
}

void TForm1::wire()
{
    using Handler = void (TForm1::*)();
    static constexpr std::array<Handler, 4> BandHandlers{
        &TForm1::Button1Click, &TForm1::Button2Click, &TForm1::Button3Click, &TForm1::Button4Click};
    for (std::size_t band = 0; band < bandButtons_.size(); ++band)
        connect(bandButtons_.at(band), &QAbstractButton::clicked, this, BandHandlers.at(band));
    connect(digitButtons_, &QButtonGroup::buttonClicked, this, &TForm1::ButtonClick);
    // An option acts when it becomes selected, by mouse or arrow key; a click on the
    // option already selected changes nothing and so runs nothing.
    connect(options_, &QButtonGroup::idToggled, this, [this](int index, bool on) {
        if (on)
            perform([this, index] { calculator_.chooseOption(std::size_t(index)); });
    });
    connect(reset_, &QAbstractButton::clicked, this, &TForm1::RAZ1Click);
    // The usual "new" keys do what "RAZ" does, and it says so.
    reset_->setShortcut(QKeySequence::New);
    const QString keys = reset_->shortcut().toString(QKeySequence::NativeText);
    reset_->setAccessibleName(translated(ResetName).arg(keys));
    reset_->setToolTip(translated(ResetTip).arg(keys));
    applyInks();
    connect(valueField_, &QLineEdit::returnPressed, this, &TForm1::ValueEntered);
}

void TForm1::ValueEntered()
{
    // A value that reads is selected, so that the next one replaces it; a refused one stays
    // as typed, to be corrected.
    bool read = false;
    perform([this, &read] { read = calculator_.typeValue(valueField_->text().toStdString()); });
    if (read)
        valueField_->selectAll();
}

void TForm1::Button4Click()
{
    perform(&Calculator::Button4Click);
    // Opened from the keyboard, the options take the focus: the selected one, or the first.
    if (keyboardActivated_ && optionsPanel_->isVisible()) {
        QAbstractButton* option = options_->checkedButton();
        options_->button(0)->setFocus(Qt::TabFocusReason);
        if (option)
            option->setFocus(Qt::TabFocusReason);
    }
}

// Which way the band buttons were last pressed: the keyboard, or the mouse.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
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
    if (!errorShown_)
        announceChanges(before);
}

// The reading as a screen reader would be told it, element by element: each band by its
// name, the result by its name (which holds it), the line under it and what the value
// field says by their text. Empty where an element shows nothing.
QStringList TForm1::readingNow() const
{
    QStringList reading;
    for (const Shape* band : bands_)
        reading << band->accessibleName();
    const QLabel* result = captions_.at(static_cast<std::size_t>(CaptionLabel::Label44));
    reading << (result->text().isEmpty() ? QString() : result->accessibleName());
    for (const CaptionLabel line : {CaptionLabel::lbl2, CaptionLabel::lbl5})
        reading << captions_.at(static_cast<std::size_t>(line))->text();
    return reading;
}

void TForm1::announceChanges(const QStringList& before)
{
    const QStringList after = readingNow();
    QStringList sentences;
    for (qsizetype i = 0; i < after.size(); ++i) {
        QString sentence = after.at(i);
        if (sentence == before.at(i) || sentence.isEmpty())
            continue;
        if (!sentence.endsWith(QLatin1Char('.')) && !sentence.endsWith(QLatin1Char('?')))
            sentence += QLatin1Char('.');
        sentences << sentence;
    }
    if (!sentences.isEmpty())
        announcer_->announce(sentences.join(QLatin1Char(' ')));
}

// Designed inks that must read on the theme's colours: on a dark theme, "RAZ" keeps its red
// but lightened until it reads; the field's hint always reads.
void TForm1::applyInks()
{
    QPalette reset = reset_->palette();
    // Styles shade a button's face up to about a fifth lighter than its colour.
    const QColor face = reset.color(QPalette::Button).lighter(125);
    reset.setColor(QPalette::ButtonText,
                   isDark(face) ? legibleInk(resetInk_, face, MinimumContrast) : resetInk_);
    reset_->setPalette(reset);

    // The theme's hint colour is often its text colour half transparent: as drawn, that
    // is the two mixed.
    QPalette field = valueField_->palette();
    const QColor base = field.color(QPalette::Base);
    const QColor hint = QApplication::palette().color(QPalette::PlaceholderText);
    const double a = hint.alphaF();
    const QColor drawn = QColor::fromRgbF(float(hint.redF() * a + base.redF() * (1 - a)),
                                          float(hint.greenF() * a + base.greenF() * (1 - a)),
                                          float(hint.blueF() * a + base.blueF() * (1 - a)));
    field.setColor(QPalette::PlaceholderText, legibleInk(drawn, base, MinimumContrast));
    valueField_->setPalette(field);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ApplicationPaletteChange && reset_)
        applyInks();
    // The focus shows from the start, not only once Tab has been pressed (the window
    // forgets that on being shown and activated).
    if (event->type() == QEvent::ActivationChange)
        setAttribute(Qt::WA_KeyboardFocusChange);
    QWidget::changeEvent(event);
}

void TForm1::ButtonClick(QAbstractButton* sender)
{
    perform([this, sender] { calculator_.ButtonClick(sender->text().toStdString()); });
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
        showErrorBox(RestartFailed.caption, RestartFailed.text);
    });
}

void TForm1::setBandFill(BandShape band, Colour colour)
{
    bands_.at(static_cast<std::size_t>(band))->setFill(QColor::fromRgb(colour.rgb()));
    describeBand(band);
}

void TForm1::setCaption(CaptionLabel label, std::string_view text)
{
    QLabel* target = captions_.at(static_cast<std::size_t>(label));
    target->setText(fromUtf8(text));
    if (const auto band = bandOfCaption_.at(static_cast<std::size_t>(label)))
        describeBand(*band);
    if (label == CaptionLabel::lbl5)
        valueField_->setAccessibleDescription(target->text());
    if (label == CaptionLabel::Label44)
        target->setAccessibleName(
            text.empty() ? resultName_
                         : translated(ShownResultName).arg(resultName_, target->text()));
}

// Screen readers hear a painted band as "Anneau 1 : Jaune, 4".
void TForm1::describeBand(BandShape band)
{
    const auto index = static_cast<std::size_t>(band);
    Shape* shape = bands_.at(index);
    const QColor fill = shape->fill();
    const std::string_view colour =
        colourName(Colour::fromRgb(static_cast<std::uint32_t>(fill.rgb()) & 0xFFFFFF));
    if (colour.empty()) {
        shape->setAccessibleName(bandNames_.at(index));
        return;
    }
    const QString digit = captions_.at(static_cast<std::size_t>(bandLabels_.at(index)))->text();
    const QString name = bandNames_.at(index);
    shape->setAccessibleName(
        digit.isEmpty() ? translated(PaintedBandNameNoDigit).arg(name, translated(colour))
                        : translated(PaintedBandName).arg(name, translated(colour), digit));
}

void TForm1::setOptionsPanelVisible(bool visible)
{
    // The keyboard goes back where the options came from, not on to the next control.
    const bool hadFocus = optionsPanel_->isAncestorOf(QApplication::focusWidget());
    optionsPanel_->setVisible(visible);
    if (!visible && hadFocus)
        bandButtons_.back()->setFocus(Qt::OtherFocusReason);
}

void TForm1::setArmedBand(int band)
{
    for (std::size_t i = 0; i < bandButtons_.size(); ++i)
        bandButtons_.at(i)->setChecked(int(i) + 1 == band);
}

void TForm1::setSelectedOption(std::size_t option)
{
    // Selected, not chosen: the core writes what the choice shows.
    const QSignalBlocker quiet(options_);
    options_->button(int(option))->setChecked(true);
}

void TForm1::showErrorBox(std::string_view caption, std::string_view text)
{
    errorShown_ = true;
    QMessageBox box(QMessageBox::Critical, translated(caption), translated(text), QMessageBox::Ok,
                    this);
    box.exec();
}

// Digit keys act as a click on their digit button, except where they are typed as text:
// the memo takes them before they ever reach the window.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9 &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        digitButtons_->button(key - Qt::Key_0)->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    if (background_)
        background_->setGeometry(0, 0, event->size().width(), event->size().height());
    QWidget::resizeEvent(event);
}

} // namespace tintavel
