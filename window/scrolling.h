// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QSize>

class QScrollArea;
class QWidget;

namespace tintavel {

// Where the screen cannot hold the designed window (an 800x480 board, a 1024x600 netbook,
// 200 % on a 1366x768 laptop), its content scrolls within a window that fits: the controls
// keep their places on a canvas of the designed size, which grows with the window as the
// form does. Where it fits, the designed window.
class ScrollingContent : public QObject {
public:
    // `background` follows the window's size; `result` is brought into view with each
    // reading; `stays` (the announcer) is no content.
    ScrollingContent(QWidget& form, QWidget& background, QWidget& result, const QWidget* stays);

    // Fits the form's client area into `room`, what the screen leaves it.
    void fitInto(const QSize& room);
    // The form took a new size.
    void followResize();
    // Where the content scrolls; null where it does not.
    QScrollArea* area() const { return area_; }

    // Brings `widget` into view (choices as they open).
    void bringIntoView(QWidget* widget);
    // Brings as much of the result into view as the focus leaves room for (after a reading):
    // the view follows the focus, and never jumps away to come back with the next key.
    void bringResultIntoView();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scroll();
    void unscroll();

    QWidget& form_;
    QWidget& background_;
    QWidget& result_;
    const QWidget* stays_;
    QScrollArea* area_ = nullptr;
    QWidget* canvas_ = nullptr;
};

} // namespace tintavel
