#include "controls.h"

#include <QAccessibleWidget>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTextOption>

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

} // namespace

BevelPanel::BevelPanel(const Look& look, QWidget* parent) : QWidget(parent), look_(look)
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

void Shape::paintEvent(QPaintEvent*)
{
    // The outline is four filled strips rather than a pen, so that it scales with the
    // screen exactly like the fill (two device pixels at twice the density).
    QPainter p(this);
    const int w = width();
    const int h = height();
    p.fillRect(rect(), Qt::black);
    if (w > 2 && h > 2)
        p.fillRect(1, 1, w - 2, h - 2, fill_);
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

QAccessibleInterface* accessibleControl(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    // The main window is a plain widget: present it as the window it is.
    if (widget->isWindow() && className == QLatin1String("tintavel::TForm1"))
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (className == QLatin1String(Shape::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Graphic);
    if (className == QLatin1String(BevelPanel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    return nullptr;
}

} // namespace

void installAccessibleRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(accessibleControl);
        return true;
    }();
    Q_UNUSED(installed);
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
