/*
 * Holds a text box to a fixed number of lines by measuring its text apart from the widget.
 * WrapLines does the measuring and MaxLines gives the limit. Keys and input-method text pass
 * through Guarded, which edits first and undoes a result that is too long, while pasted text
 * passes through PasteText, which measures before it touches the document. Both finish with
 * ApplyLinePitch and a scroll position of zero.
 */
#include "controls/FixedMemo.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

namespace zev {

QStringList WrapLines(const QString& text, const QFont& font, int width) {
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        // A blank line counts too: "a\n" gives "a" and "", and an empty text gives one empty line,
        // so the list is never empty.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Setting the width is what breaks the line, so it comes before the length is read. A
            // box narrower than its margins still gets one pixel.
            line.setLineWidth(std::max(width, 1));
            lines << paragraph.mid(line.textStart(), line.textLength());
        }
        layout.endLayout();
    }
    return lines;
}

TFixedMemo::TFixedMemo(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    // Must match the wrap mode in WrapLines, or LineCount would differ from the lines on screen.
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Frame 2 and margin 1: the text starts 3 pixels below the top, as Height - 6 assumes.
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    document()->setDocumentMargin(1);
    setTabChangesFocus(true);
    // At this height MaxLines is (89 - 6) / 12 = 6, the remainder dropped.
    resize(185, 89);
    ApplyLinePitch();
}

int TFixedMemo::LayoutWidth() const { return viewport()->width() - 2 * int(document()->documentMargin()); }

void TFixedMemo::ApplyLinePitch() {
    QTextBlockFormat format;
    format.setLineHeight(kFixedMemoLinePitch, QTextBlockFormat::FixedHeight);
    for (QTextBlock b = document()->begin(); b.isValid(); b = b.next()) {
        // Blocks that already have the pitch are left alone, so calling this after every edit
        // changes only new ones.
        if (b.blockFormat().lineHeightType() == QTextBlockFormat::FixedHeight) continue;
        QTextCursor c(b);
        c.mergeBlockFormat(format);
    }
}

void TFixedMemo::SetText(const QString& text) {
    setPlainText(text);
    ApplyLinePitch();
}

QStringList TFixedMemo::ShownLines() const {
    QStringList lines = WrapLines(Text(), font(), LayoutWidth());
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

template <class F>
void TFixedMemo::Guarded(F edit) {
    const QString before = Text();
    const QTextCursor cursor = textCursor();
    // Kept as numbers, because a QTextCursor is moved along by the edit itself.
    const int position = cursor.position(), anchor = cursor.anchor();
    edit();
    if (Text() != before && LineCount() > MaxLines()) {
        SetText(before);
        QTextCursor c(document());
        // Anchor first, then the position with the anchor kept, restores a selection in its old
        // direction.
        c.setPosition(anchor);
        c.setPosition(position, QTextCursor::KeepAnchor);
        setTextCursor(c);
    } else {
        ApplyLinePitch();
    }
    verticalScrollBar()->setValue(0);
    horizontalScrollBar()->setValue(0);
}

void TFixedMemo::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) &&
        (QGuiApplication::keyboardModifiers() & Qt::ControlModifier)) {
        Q_EMIT OnCtrlReturn();
        event->accept();
        return;
    }
    if (key == Qt::Key_Escape) {
        Q_EMIT OnCancel();
        event->accept();
        return;
    }
    Guarded([&] { QTextEdit::keyPressEvent(event); });
}

void TFixedMemo::inputMethodEvent(QInputMethodEvent* event) {
    // Text still being composed is not in toPlainText, so it is measured only once committed.
    Guarded([&] { QTextEdit::inputMethodEvent(event); });
}

void TFixedMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        Guarded([&] { QTextEdit::insertFromMimeData(source); });
        return;
    }
    PasteText(source->text());
}

void TFixedMemo::PasteText(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // The result worked out on a copy: the selection replaced by the text.
    const QTextCursor cursor = textCursor();
    const int start = cursor.selectionStart();
    QString result = Text();
    // Cursor positions fit the plain text as indexes, since a block break counts as one character
    // in both.
    result.replace(start, cursor.selectionEnd() - start, text);
    int caret = start + int(text.size());
    const int lines = int(WrapLines(result, font(), LayoutWidth()).size());
    if (lines > MaxLines()) return;
    // With room for 4 lines, "a\nb\nc\n" fills them with an empty last one. The final break is
    // dropped and a caret at 6 moves to 5.
    if (lines == MaxLines() && result.endsWith(QLatin1Char('\n'))) {
        result.chop(1);
        caret = std::min(caret, int(result.size()));
    }
    QTextCursor all(document());
    all.beginEditBlock();
    // Replacing through a cursor keeps the undo history, which setPlainText would clear.
    all.select(QTextCursor::Document);
    all.insertText(result);
    all.endEditBlock();
    ApplyLinePitch();
    QTextCursor c(document());
    c.setPosition(caret);
    setTextCursor(c);
    verticalScrollBar()->setValue(0);
}

void TFixedMemo::resizeEvent(QResizeEvent* event) {
    QTextEdit::resizeEvent(event);
    verticalScrollBar()->setValue(0);
}

} // namespace zev
