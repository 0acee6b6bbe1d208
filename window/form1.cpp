#include "form1.h"

#include "controls.h"
#include "layout.h"
#include "memo.h"
#include "messages.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QResizeEvent>
#include <QResource>

#include <algorithm>
#include <array>
#include <utility>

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

QWidget* createControl(const ControlRow& row, QWidget* parent)
{
    const QString text = fromUtf8(row.text);
    switch (row.kind) {
    case Kind::Panel: {
        auto* panel = new BevelPanel(row.look, parent);
        if (row.colour != NoColour)
            panel->setColour(colourOf(row.colour));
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
    case Kind::Option: return new QRadioButton(text, parent);
    // The editor itself follows the first frame.
    case Kind::Memo: return new MemoStandIn(text, parent);
    case Kind::Bevel: return new BevelFrame(parent);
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

constexpr std::array<const char*, 4> BandShapeNames{"Anneau1", "Anneau2", "Anneau3", "Anneau4"};
constexpr std::array<const char*, 6> CaptionNames{"Label1",  "Label2",  "Label3",
                                                  "Label39", "Label44", "lbl2"};
// The label that carries each band's digit or factor.
constexpr std::array<const char*, 4> BandLabelNames{"Label1", "Label2", "Label3", "Label39"};

// A band painted in one of the code colours is named after it.
QString colourName(const QColor& colour)
{
    for (const auto& row : DigitColours)
        if (QColor::fromRgb(row.colour.rgb()) == colour)
            return fromUtf8(row.name);
    return {};
}

} // namespace

Shell Shell::forThisProcess()
{
    Shell shell;
    shell.executable = QCoreApplication::applicationFilePath();
    // An argument list and no shell: the path is handed over whole, blanks and all.
    shell.launch = [](const QString& executable) {
        return QProcess::startDetached(executable, QStringList{});
    };
    shell.terminate = [] { QCoreApplication::quit(); };
    return shell;
}

TForm1::TForm1(Shell shell, QWidget* parent) : QWidget(parent), shell_(std::move(shell))
{
    installAccessibleRoles();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(fromUtf8(WindowCaption));
    setWindowIcon(programIcon());
    setFont(fontFor(WindowFont));
    resize(FormWidth, FormHeight);
    // Smaller than designed would cut controls off; larger only grows the background.
    setMinimumSize(FormWidth, FormHeight);
    build();
    wire();
}

void TForm1::build()
{
    QHash<QString, int> tabOrders;
    for (const ControlRow& row : formLayout()) {
        QWidget* parent = this;
        if (!row.parent.empty()) {
            auto* container = static_cast<BevelPanel*>(controls_.value(fromUtf8(row.parent)));
            Q_ASSERT(container);
            parent = container->clientArea();
        }
        QWidget* widget = createControl(row, parent);
        widget->setObjectName(fromUtf8(row.name));
        widget->setGeometry(row.x, row.y, row.width, row.height);
        if (row.font.face != Face::Window || row.font.pixels != 0 || row.font.bold)
            widget->setFont(fontFor(row.font));
        if (row.autoSize)
            widget->adjustSize();
        if (row.hidden)
            widget->hide();
        if (!row.accessible.empty())
            widget->setAccessibleName(fromUtf8(row.accessible));
        for (std::size_t band = 0; band < BandShapeNames.size(); ++band)
            if (row.name == BandShapeNames.at(band))
                bandNames_.at(band) = widget->accessibleName();
        if (row.fillsParent)
            background_ = widget;
        if (auto* standIn = qobject_cast<MemoStandIn*>(widget)) {
            memoStandIn_ = standIn;
            connect(standIn, &MemoStandIn::replaced, this, [this](QPlainTextEdit* editor) {
                controls_.insert(editor->objectName(), editor);
            });
        }
        controls_.insert(widget->objectName(), widget);
        if (row.tabOrder >= 0)
            tabOrders.insert(widget->objectName(), row.tabOrder);
    }

    // Keyboard order: panels by their tab order, and within each the controls by theirs.
    QList<QWidget*> chain;
    QList<QWidget*> panels;
    for (auto it = tabOrders.cbegin(); it != tabOrders.cend(); ++it)
        if (qobject_cast<BevelPanel*>(controls_.value(it.key())))
            panels.append(controls_.value(it.key()));
    const auto byTabOrder = [&tabOrders](QWidget* a, QWidget* b) {
        return tabOrders.value(a->objectName()) < tabOrders.value(b->objectName());
    };
    std::sort(panels.begin(), panels.end(), byTabOrder);
    for (QWidget* panel : panels) {
        QList<QWidget*> inside;
        for (auto it = tabOrders.cbegin(); it != tabOrders.cend(); ++it) {
            QWidget* w = controls_.value(it.key());
            if (w != panel && panel->isAncestorOf(w))
                inside.append(w);
        }
        std::sort(inside.begin(), inside.end(), byTabOrder);
        chain += inside;
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        setTabOrder(chain.at(i - 1), chain.at(i));
}

template <typename T> T* TForm1::control(const char* name) const
{
    auto* widget = qobject_cast<T*>(controls_.value(QLatin1String(name)));
    Q_ASSERT(widget);
    return widget;
}

void TForm1::wire()
{
    using Handler = void (TForm1::*)();
    const std::array<std::pair<const char*, Handler>, 4> bandButtons{{
        {"Button1", &TForm1::Button1Click},
        {"Button2", &TForm1::Button2Click},
        {"Button3", &TForm1::Button3Click},
        {"Button4", &TForm1::Button4Click},
    }};
    for (const auto& [name, handler] : bandButtons)
        connect(control<QPushButton>(name), &QPushButton::clicked, this, handler);

    for (int i = 1; i <= 10; ++i) {
        auto* button =
            control<QAbstractButton>(QStringLiteral("SpeedButton%1").arg(i).toLatin1().constData());
        connect(button, &QAbstractButton::clicked, this, [this, button] { ButtonClick(button); });
    }

    // An option acts when it becomes selected, by mouse or arrow key; a click on the
    // option already selected changes nothing and so runs nothing.
    const std::array<std::pair<const char*, Handler>, 4> options{{
        {"RadioButton1", &TForm1::RadioButton1Click},
        {"RadioButton2", &TForm1::RadioButton2Click},
        {"RadioButton3", &TForm1::RadioButton3Click},
        {"RadioButton4", &TForm1::RadioButton4Click},
    }};
    for (const auto& [name, handler] : options) {
        connect(control<QRadioButton>(name), &QRadioButton::toggled, this,
                [this, handler](bool on) {
                    if (on)
                        (this->*handler)();
                });
    }

    connect(control<QAbstractButton>("RAZ1"), &QAbstractButton::clicked, this, &TForm1::RAZ1Click);
}

QPlainTextEdit* TForm1::memo()
{
    if (memoStandIn_)
        return memoStandIn_->replace();
    return control<QPlainTextEdit>("mmo1");
}

void TForm1::ButtonClick(QAbstractButton* sender)
{
    calculator_.ButtonClick(sender->text().toStdString());
}

void TForm1::RAZ1Click()
{
    // One old instance gives exactly one new one, however often the button is hit
    // before this one has gone.
    if (restarting_)
        return;
    if (!shell_.launch(shell_.executable)) {
        showErrorBox(RestartFailed.caption, RestartFailed.text);
        return;
    }
    restarting_ = true;
    shell_.terminate();
}

void TForm1::setBandFill(BandShape band, Colour colour)
{
    control<Shape>(BandShapeNames.at(static_cast<std::size_t>(band)))
        ->setFill(QColor::fromRgb(colour.rgb()));
    describeBand(band);
}

void TForm1::setCaption(CaptionLabel label, std::string_view text)
{
    auto* target = control<QLabel>(CaptionNames.at(static_cast<std::size_t>(label)));
    target->setText(fromUtf8(text));
    switch (label) {
    case CaptionLabel::Label1: describeBand(BandShape::Anneau1); break;
    case CaptionLabel::Label2: describeBand(BandShape::Anneau2); break;
    case CaptionLabel::Label3: describeBand(BandShape::Anneau3); break;
    case CaptionLabel::Label39: describeBand(BandShape::Anneau4); break;
    case CaptionLabel::Label44:
        target->setAccessibleName(text.empty() ? QStringLiteral("Résultat")
                                               : QStringLiteral("Résultat : ") + target->text());
        break;
    case CaptionLabel::lbl2: break;
    }
}

// Screen readers hear a painted band as "Anneau 1 : Jaune, 4".
void TForm1::describeBand(BandShape band)
{
    const auto index = static_cast<std::size_t>(band);
    auto* shape = control<Shape>(BandShapeNames.at(index));
    QString name = bandNames_.at(index);
    const QString colour = colourName(shape->fill());
    if (!colour.isEmpty()) {
        name += QStringLiteral(" : ") + colour;
        const QString digit = control<QLabel>(BandLabelNames.at(index))->text();
        if (!digit.isEmpty())
            name += QStringLiteral(", ") + digit;
    }
    shape->setAccessibleName(name);
}

void TForm1::setOptionsPanelVisible(bool visible)
{
    control<QWidget>("Panel6")->setVisible(visible);
}

void TForm1::showErrorBox(std::string_view caption, std::string_view text)
{
    QMessageBox box(QMessageBox::Critical, fromUtf8(caption), fromUtf8(text), QMessageBox::Ok,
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
        control<QAbstractButton>(
            QStringLiteral("SpeedButton%1").arg(key - Qt::Key_0 + 1).toLatin1().constData())
            ->click();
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
