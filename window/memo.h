#pragma once

#include <QFrame>
#include <QString>

class QPlainTextEdit;

namespace tintavel {

// Sets an editor up as the window's memo: no scroll bars, Tab moves the focus on, a
// one-pixel document margin and every paragraph centred, the ones typed later included.
void setUpMemo(QPlainTextEdit& memo, const QString& text, const QFont& font);

// Paints what the memo shows, without the editor behind it. The editor (scroll area, text
// control, document) is a good part of the start-up time, and every reset is a start-up,
// so the window opens with this and builds the editor in its place once the first frame
// is out, or at once when the user reaches for it first. The two paint the same pixels.
class MemoStandIn : public QFrame {
    Q_OBJECT
public:
    MemoStandIn(const QString& text, QWidget* parent = nullptr);

    const QString& text() const { return text_; }

    // Builds the editor in this one's place (name, geometry, font, stacking, keyboard
    // order, focus), retires this one and returns the editor. Later calls return the same.
    QPlainTextEdit* replace();

signals:
    void replaced(QPlainTextEdit* editor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void replaceSoon();

    QString text_;
    QPlainTextEdit* editor_ = nullptr;
    bool replacing_ = false;
};

} // namespace tintavel
