#include "memo.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextLayout>
#include <QTextOption>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tintavel {
namespace {

constexpr int DocumentMargin = 1;

// Centred paragraphs, wrapped at word boundaries or, for a word too long, anywhere.
QTextOption memoTextOption(QTextOption option)
{
    option.setAlignment(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

// How long the stand-in waits for its first paint before building the editor anyway,
// for a window that opens hidden or covered.
constexpr int LatestReplacementMs = 250;

} // namespace

void setUpMemo(QPlainTextEdit& memo, const QString& text, const QFont& font)
{
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo.setTabChangesFocus(true);
    memo.setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo.document()->setDocumentMargin(DocumentMargin);
    // Its own font before its text, or the text is laid out once more in the default font.
    memo.setFont(font);
    memo.setPlainText(text);
    memo.document()->setDefaultTextOption(memoTextOption(memo.document()->defaultTextOption()));
}

MemoStandIn::MemoStandIn(const QString& text, QWidget* parent) : QFrame(parent), text_(text)
{
    // As the editor has them, so that both draw the same frame and take the same place
    // in the keyboard order.
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
}

// The editor's own drawing, step for step: its frame, its viewport in the base colour, and
// each paragraph laid out as a plain-text document lays it out (lines with their leading,
// a margin all round, the first line one margin down), then drawn in the text colour.
void MemoStandIn::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    const QRect viewport = contentsRect();
    QPainter p(this);
    p.fillRect(viewport, palette().brush(QPalette::Base));
    p.setPen(palette().color(QPalette::Text));

    const qreal lineWidth = std::max(viewport.width(), 1) - 2.0 * DocumentMargin;
    const QTextOption option = memoTextOption(QTextOption());
    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    qreal widest = 0;
    for (const QString& paragraph : text_.split(QLatin1Char('\n'))) {
        auto& layout = paragraphs.emplace_back(std::make_unique<QTextLayout>(paragraph, font()));
        layout->setTextOption(option);
        layout->beginLayout();
        qreal height = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLeadingIncluded(true);
            line.setLineWidth(lineWidth);
            line.setPosition(QPointF(DocumentMargin, height));
            height += line.height();
            if (line.leading() < 0)
                height += std::ceil(line.leading());
            widest = std::max(widest, line.naturalTextWidth() + 2.0 * DocumentMargin);
        }
        layout->endLayout();
    }

    // The editor keeps its right margin clear.
    QRect clip = event->rect().intersected(viewport).translated(-viewport.topLeft());
    clip.setRight(
        std::min(clip.right(), int(std::max(qreal(viewport.width()), widest)) - DocumentMargin));
    p.translate(viewport.topLeft());
    p.setClipRect(clip);
    qreal top = DocumentMargin;
    for (const auto& layout : paragraphs) {
        layout->draw(&p, QPointF(0, top));
        top += layout->boundingRect().bottom();
        if (top > viewport.height())
            break;
    }
    replaceSoon();
}

void MemoStandIn::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    QTimer::singleShot(LatestReplacementMs, this, &MemoStandIn::replace);
}

void MemoStandIn::replaceSoon()
{
    if (replacing_)
        return;
    replacing_ = true;
    // After this paint has reached the screen.
    QMetaObject::invokeMethod(this, &MemoStandIn::replace, Qt::QueuedConnection);
}

void MemoStandIn::focusInEvent(QFocusEvent* event)
{
    replace()->setFocus(event->reason());
}

void MemoStandIn::mousePressEvent(QMouseEvent* event)
{
    QPlainTextEdit* editor = replace();
    editor->setFocus(Qt::MouseFocusReason);
    const QPoint inViewport = editor->viewport()->mapFromGlobal(event->globalPosition().toPoint());
    editor->setTextCursor(editor->cursorForPosition(inViewport));
}

QPlainTextEdit* MemoStandIn::replace()
{
    if (editor_)
        return editor_;
    replacing_ = true;
    auto* editor = new QPlainTextEdit(parentWidget());
    editor_ = editor;
    setUpMemo(*editor, text_, font());
    editor->setObjectName(objectName());
    editor->setAccessibleName(accessibleName());
    editor->setGeometry(geometry());
    editor->stackUnder(this);
    setTabOrder(this, editor);
    editor->setVisible(!isHidden());
    const bool hadFocus = hasFocus();

    setObjectName(QString());
    hide();
    if (hadFocus)
        editor->setFocus(Qt::OtherFocusReason);
    // This may be running inside one of its own event handlers.
    deleteLater();
    emit replaced(editor);
    return editor;
}

} // namespace tintavel
