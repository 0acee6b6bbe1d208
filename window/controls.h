#pragma once

#include <QColor>
#include <QToolButton>
#include <QWidget>

class QPlainTextEdit;

namespace tintavel {

enum class BevelCut { None, Raised, Lowered };

// A flat container with an outer and an inner bevel, optionally framed by a one-pixel
// border that lies outside its client area (children are placed and clipped inside it).
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    struct Look {
        BevelCut outer = BevelCut::Raised;
        BevelCut inner = BevelCut::None;
        int bevelWidth = 1;
        bool singleBorder = false;
    };

    explicit BevelPanel(const Look& look, QWidget* parent = nullptr);

    // Where children go: the panel itself, or its inner client area when it has a border.
    QWidget* clientArea() { return client_ ? client_ : this; }
    void setColour(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Look look_;
    QWidget* client_ = nullptr;
};

// A rectangle with a one-pixel black outline, filled white until told otherwise.
class Shape : public QWidget {
    Q_OBJECT
public:
    explicit Shape(QWidget* parent = nullptr);

    QColor fill() const { return fill_; }
    void setFill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_ = Qt::white;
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

// Sets an editor up as the window's memo: no scroll bars, Tab moves the focus on, a
// one-pixel document margin and every paragraph centred, the ones typed later included.
void setUpMemo(QPlainTextEdit& memo, const QString& text, const QFont& font);

// Lets screen readers present shapes as pictures and panels as groups.
void installAccessibleRoles();

} // namespace tintavel
