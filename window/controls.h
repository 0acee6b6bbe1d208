// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "layout.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QWidget>

#include <optional>

class QPlainTextEdit;

namespace tintavel {

// A flat container with an outer and an inner bevel, optionally framed by a one-pixel
// border that lies outside its client area (children are placed and clipped inside it).
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(const BevelLook& look, QWidget* parent = nullptr);

    // Where children go: the panel itself, or its inner client area when it has a border.
    QWidget* clientArea() { return client_ ? client_ : this; }
    // What its bevels take of the client area on each side.
    int bevelsWidth() const
    {
        return look_.bevelWidth *
               ((look_.outer != BevelCut::None ? 1 : 0) + (look_.inner != BevelCut::None ? 1 : 0));
    }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    BevelLook look_;
    QWidget* client_ = nullptr;
};

// A rectangle with a one-pixel black outline, filled white until told otherwise; it keeps
// the fill it was built with to go back to. A pressable shape acts on a click, and, where it
// takes the focus, on Space or Entrée, and shows the focus as a ring.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor fill() const { return fill_; }
    void setFill(const QColor& colour);
    // The fill it is built with, and back to it.
    void setDesignedFill(const QColor& colour);
    void restoreFill() { setFill(designed_); }
    // What it lies on where that is not its parent's background (a swatch on a band); its
    // outline stays apart from it.
    void setBackdrop(const QColor& colour) { backdrop_ = colour; }
    QColor edge() const;

    bool isPressable() const { return pressable_; }
    void setPressable(bool pressable);
    void press(bool byKeyboard = false);

signals:
    void pressed(bool byKeyboard);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor fill_ = Qt::white;
    QColor designed_ = Qt::white;
    std::optional<QColor> backdrop_;
    bool pressable_ = false;
};

// A sunken frame drawn over whatever lies below it; it takes no clicks.
class BevelFrame : public QWidget {
    Q_OBJECT
public:
    explicit BevelFrame(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A push button that acts on a click and never takes the keyboard focus.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget* parent = nullptr);
};

// An option that shows, after its caption, a swatch of the colour it stands for. The arrow
// keys move through its button group in the order of the group's ids, whatever the places
// of the options, and select as they go once one is selected, as in a radio group.
class ColourOption : public QRadioButton {
    Q_OBJECT
public:
    explicit ColourOption(const QString& text, QWidget* parent = nullptr);

    // Where the arrow keys only move the focus, and Space or a click chooses.
    void setSelectsOnArrows(bool selects) { selectsOnArrows_ = selects; }

    QColor swatch() const { return swatch_; }
    void setSwatch(const QColor& colour);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    // Where the swatch is drawn, in the option's coordinates, and its outline.
    QRect swatchRect() const;
    QColor edge() const;

protected:
    bool hitButton(const QPoint& pos) const override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QColor swatch_ = Qt::white;
    bool selectsOnArrows_ = true;
};

// A button drawn as a link: its text underlined in its ButtonText ink, no face, the focus
// a dotted frame in the same ink. Its text is cut with an ellipsis where it is wider than the
// button.
class LinkButton : public QPushButton {
    Q_OBJECT
public:
    explicit LinkButton(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
};

// The smallest a text is shrunk to rather than be cut.
inline constexpr int SmallestPixels = 9;

// `font`, or a smaller one of the same family, down to that floor, in which the ink of `text`
// (which a glyph's bearings may take past its advance) fits within `room` pixels.
QFont fontFitting(QFont font, const QString& text, int room);

// A label that keeps its text on its one line: a text too wide for it is drawn in a smaller
// font, down to a floor, rather than cut.
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // Kept clear on either side of the text, off a frame close around the label.
    static constexpr int SideMargin = 1;
    // The font the text is drawn in: the label's own where it fits.
    QFont fittedFont(const QString& text) const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

// Sets an editor up as the window's memo: no scroll bars, Tab moves the focus on, a
// one-pixel document margin and every paragraph centred, the ones typed later included.
void setUpMemo(QPlainTextEdit& memo, const QString& text, const QFont& font);

} // namespace tintavel
