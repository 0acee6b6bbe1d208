// SPDX-License-Identifier: GPL-3.0-or-later
#include "scrolling.h"

#include "form_builder.h"
#include "layout.h"

#include <QApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace tintavel {
namespace {

// Room kept around what is brought into view.
constexpr int Margin = 12;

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

// The least move from `at` that shows [first, last] in a view of `size`, or its start where
// it is longer than the view.
int shownFrom(int at, int size, int first, int last)
{
    if (last - first > size || first < at)
        return first;
    return last > at + size ? last - size : at;
}

} // namespace

ScrollingContent::ScrollingContent(QWidget& form, QWidget& background, QWidget& result,
                                   const QWidget* stays)
    : QObject(&form), form_(form), background_(background), result_(result), stays_(stays)
{
}

void ScrollingContent::fitInto(const QSize& room)
{
    const QSize designed(FormWidth, FormHeight);
    if (designed.boundedTo(room) == designed) {
        if (area_)
            unscroll();
        return;
    }
    if (!area_)
        scroll();
    form_.setMinimumSize(designed.boundedTo(room));
    form_.resize(designed.boundedTo(room));
}

void ScrollingContent::followResize()
{
    if (area_)
        area_->setGeometry(form_.rect());
    else
        background_.setGeometry(form_.rect());
}

void ScrollingContent::bringIntoView(QWidget* widget)
{
    if (area_)
        area_->ensureWidgetVisible(widget, Margin, Margin);
}

void ScrollingContent::bringResultIntoView()
{
    if (!area_)
        return;
    const auto withMargin = [this](const QWidget* w) {
        return QRect(w->mapTo(canvas_, QPoint()), w->size())
            .adjusted(-Margin, -Margin, Margin, Margin);
    };
    QScrollBar* across = area_->horizontalScrollBar();
    QScrollBar* down = area_->verticalScrollBar();
    const QSize view = area_->viewport()->size();
    const QRect wanted = withMargin(&result_);
    int x = shownFrom(across->value(), view.width(), wanted.left(), wanted.right());
    int y = shownFrom(down->value(), view.height(), wanted.top(), wanted.bottom());
    if (const QWidget* focus = QApplication::focusWidget(); focus && canvas_->isAncestorOf(focus)) {
        const QRect kept = withMargin(focus);
        x = shownFrom(x, view.width(), kept.left(), kept.right());
        y = shownFrom(y, view.height(), kept.top(), kept.bottom());
    }
    // One move, not one to the widget and one back to the focus.
    across->setValue(x);
    down->setValue(y);
}

bool ScrollingContent::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == canvas_ && event->type() == QEvent::Resize)
        background_.setGeometry(canvas_->rect());
    return QObject::eventFilter(watched, event);
}

// The designed content moves into a scroll area as it is.
void ScrollingContent::scroll()
{
    canvas_ = new QWidget;
    canvas_->setMinimumSize(FormWidth, FormHeight);
    canvas_->installEventFilter(this);
    moveChildren(&form_, canvas_, stays_);
    area_ = new QScrollArea(&form_);
    area_->setObjectName(QStringLiteral("scroller"));
    area_->setFrameShape(QFrame::NoFrame);
    // The keyboard goes from control to control, not to the area that holds them.
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setWidgetResizable(true);
    area_->setWidget(canvas_);
    area_->setGeometry(form_.rect());
    area_->show();
    orderKeyboard(form_);
}

// Back to the designed window, on a screen that holds it after all.
void ScrollingContent::unscroll()
{
    moveChildren(canvas_, &form_, nullptr);
    delete area_;
    area_ = nullptr;
    canvas_ = nullptr;
    orderKeyboard(form_);
    form_.setMinimumSize(FormWidth, FormHeight);
    form_.resize(FormWidth, FormHeight);
    background_.setGeometry(form_.rect());
}

} // namespace tintavel
