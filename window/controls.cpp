// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "theme.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace tintavel {
namespace {

// One step of a 3-D frame per pixel of width: light top-left and dark bottom-right
// for a raised cut, the other way round for a lowered one. Shrinks `rect` as it goes.
void drawBevel(QPainter& p, QRect& rect, BevelCut cut, int width, const QPalette& palette)
{
    if (cut == BevelCut::None)
        return;
    const QColor light = palette.color(QPalette::Light);
    const QColor dark = palette.color(QPalette::Dark);
    const QColor& topLeft = cut == BevelCut::Raised ? light : dark;
    const QColor& bottomRight = cut == BevelCut::Raised ? dark : light;
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        p.fillRect(rect.left(), rect.top(), rect.width(), 1, topLeft);
        p.fillRect(rect.left(), rect.top(), 1, rect.height(), topLeft);
        p.fillRect(rect.left(), rect.bottom(), rect.width(), 1, bottomRight);
        p.fillRect(rect.right(), rect.top(), 1, rect.height(), bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}

// A one-pixel line just inside `rect`, in filled strips as the outline is.
void frame(QPainter& p, const QRect& rect, const QColor& colour)
{
    p.fillRect(rect.left(), rect.top(), rect.width(), 1, colour);
    p.fillRect(rect.left(), rect.bottom(), rect.width(), 1, colour);
    p.fillRect(rect.left(), rect.top(), 1, rect.height(), colour);
    p.fillRect(rect.right(), rect.top(), 1, rect.height(), colour);
}

// The background a control sits on: its parent's.
QColor backgroundOf(const QWidget& widget)
{
    const QWidget* parent = widget.parentWidget();
    return parent ? parent->palette().color(parent->backgroundRole())
                  : widget.palette().color(QPalette::Window);
}

} // namespace

BevelPanel::BevelPanel(const BevelLook& look, QWidget* parent) : QWidget(parent), look_(look)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    if (look_.singleBorder) {
        client_ = new QWidget(this);
        client_->setGeometry(rect().adjusted(1, 1, -1, -1));
    }
}

void BevelPanel::setColour(const QColor& colour)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colour);
    setPalette(pal);
}

void BevelPanel::resizeEvent(QResizeEvent* event)
{
    if (client_)
        client_->setGeometry(rect().adjusted(1, 1, -1, -1));
    QWidget::resizeEvent(event);
}

void BevelPanel::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect area = rect();
    if (look_.singleBorder) {
        p.fillRect(area, palette().color(QPalette::Shadow));
        area.adjust(1, 1, -1, -1);
    }
    drawBevel(p, area, look_.outer, look_.bevelWidth, palette());
    drawBevel(p, area, look_.inner, look_.bevelWidth, palette());
    p.fillRect(area, palette().color(QPalette::Window));
}

Shape::Shape(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Shape::setFill(const QColor& colour)
{
    if (colour == fill_)
        return;
    fill_ = colour;
    update();
}

QColor Shape::edge() const
{
    return edgeOn(backdrop_.value_or(backgroundOf(*this)));
}

void Shape::setDesignedFill(const QColor& colour)
{
    designed_ = colour;
    setFill(colour);
}

void Shape::setPressable(bool pressable)
{
    pressable_ = pressable;
}

void Shape::press(bool byKeyboard)
{
    if (pressable_)
        emit pressed(byKeyboard);
}

void Shape::paintEvent(QPaintEvent*)
{
    // The outline is four filled strips rather than a pen, so that it scales with the
    // screen exactly like the fill (two device pixels at twice the density).
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), edge());
    if (w <= 2 || h <= 2)
        return;
    p.fillRect(1, 1, w - 2, h - 2, fill_);
    if (hasFocus()) {
        // White then black, a pixel apart from the outline: it shows on any band colour.
        frame(p, rect().adjusted(3, 3, -3, -3), Qt::white);
        frame(p, rect().adjusted(4, 4, -4, -4), Qt::black);
    }
}

void Shape::mousePressEvent(QMouseEvent* event)
{
    if (!pressable_ || event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    event->accept();
}

// A click acts on release over the shape, as a button's does.
void Shape::mouseReleaseEvent(QMouseEvent* event)
{
    if (!pressable_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (rect().contains(event->position().toPoint()))
        press(false);
}

void Shape::keyPressEvent(QKeyEvent* event)
{
    const bool activates = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
                           event->key() == Qt::Key_Enter || event->key() == Qt::Key_Select;
    if (pressable_ && activates && !event->isAutoRepeat() &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        press(true);
        return;
    }
    QWidget::keyPressEvent(event);
}

BevelFrame::BevelFrame(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void BevelFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QRect outer = rect();
    drawBevel(p, outer, BevelCut::Lowered, 1, palette());
}

namespace {

constexpr int SwatchGap = 4;
constexpr int SwatchSize = 10;

} // namespace

ColourOption::ColourOption(const QString& text, QWidget* parent) : QRadioButton(text, parent) {}

void ColourOption::setSwatch(const QColor& colour)
{
    swatch_ = colour;
    update();
}

QSize ColourOption::sizeHint() const
{
    const QSize base = QRadioButton::sizeHint();
    return {base.width() + SwatchGap + SwatchSize, std::max(base.height(), SwatchSize)};
}

QRect ColourOption::swatchRect() const
{
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this);
    const int textEnd = contents.left() + fontMetrics().horizontalAdvance(text());
    return {textEnd + SwatchGap, (height() - SwatchSize) / 2, SwatchSize, SwatchSize};
}

// The swatch answers a click as the caption does: a user holding the band goes by colour.
bool ColourOption::hitButton(const QPoint& pos) const
{
    return QRadioButton::hitButton(pos) ||
           QRect(0, 0, swatchRect().right() + 1, height()).contains(pos);
}

QColor ColourOption::edge() const
{
    return edgeOn(backgroundOf(*this));
}

void ColourOption::paintEvent(QPaintEvent* event)
{
    QRadioButton::paintEvent(event);
    // Outlined like the shapes, so that white and pale colours show on any background.
    QPainter p(this);
    const QRect box = swatchRect();
    p.fillRect(box, edge());
    p.fillRect(box.adjusted(1, 1, -1, -1), swatch_);
    // Styles draw the chosen dot faint on a dark theme: it is drawn again in the text's ink.
    if (isChecked() && isDark(backgroundOf(*this))) {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect indicator =
            style()->subElementRect(QStyle::SE_RadioButtonIndicator, &option, this);
        const qreal radius = indicator.width() / 4.0;
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(palette().color(QPalette::WindowText));
        p.drawEllipse(QRectF(indicator).center(), radius, radius);
    }
}

void ColourOption::keyPressEvent(QKeyEvent* event)
{
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: QRadioButton::keyPressEvent(event); return;
    }
    QButtonGroup* options = group();
    if (!options) {
        QRadioButton::keyPressEvent(event);
        return;
    }
    QAbstractButton* next = nullptr;
    for (int id = options->id(this) + step; !next && options->button(id); id += step)
        if (options->button(id)->isVisibleTo(window()) && options->button(id)->isEnabled())
            next = options->button(id);
    if (!next)
        return;
    // The focus first: the choice may close the options and send the focus elsewhere.
    const bool selecting = selectsOnArrows_ && isChecked();
    next->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (selecting)
        next->click();
}

namespace {

constexpr int LinkPadding = 2; // around the text, where the focus frame goes

} // namespace

LinkButton::LinkButton(QWidget* parent) : QPushButton(parent)
{
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setAutoDefault(false);
}

QSize LinkButton::sizeHint() const
{
    // Whole pixels around the exact advance, or the text would be cut for a fraction.
    const QFontMetricsF metrics(font());
    return {int(std::ceil(metrics.horizontalAdvance(text()))) + 1 + 2 * LinkPadding,
            int(std::ceil(metrics.height())) + 2 * LinkPadding};
}

void LinkButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont underlined = font();
    underlined.setUnderline(true);
    p.setFont(underlined);
    p.setPen(palette().color(QPalette::ButtonText));
    const QRect area = rect().adjusted(LinkPadding, LinkPadding, -LinkPadding, -LinkPadding);
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, shown);
    // The focus in the ink, dotted: it shows wherever the text does, whatever the theme.
    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

QFont fontFitting(QFont font, const QString& text, int room)
{
    while (QFontMetrics(font).boundingRect(text).width() > room &&
           font.pixelSize() > SmallestPixels)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

QFont FittingLabel::fittedFont(const QString& text) const
{
    return fontFitting(font(), text, contentsRect().width() - 2 * (margin() + SideMargin));
}

void FittingLabel::paintEvent(QPaintEvent* event)
{
    const QFont fitted = fittedFont(text());
    if (fitted == font() || fitted.pixelSize() <= 0) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(fitted);
    style()->drawItemText(
        &painter, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
        int(alignment()) | Qt::TextSingleLine, palette(), isEnabled(), text(), foregroundRole());
}

void setUpMemo(QPlainTextEdit& memo, const QString& text, const QFont& font)
{
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setTabChangesFocus(true);
    memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo.document()->setDocumentMargin(1);
    // Its own font before its text, or the text is laid out once more in the default font.
    memo.setFont(font);
    memo.setPlainText(text);
    QTextOption centred = memo.document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    memo.document()->setDefaultTextOption(centred);
}

SpeedButton::SpeedButton(QWidget* parent) : QToolButton(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

} // namespace tintavel
