// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/access/accessible_args.h"
#include "app/access/accessible_fields.h"
#include "app/controls/reachable.h"
#include "app/controls/widgets.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace kitwork {

namespace {

// A memo as assistive tools see it. Qt's own interface lets another process
// rewrite any memo, the hidden work area and one on a page not in front
// among them, and its search for the word at the end of the text never
// ends. Here an edit is refused where the user could not type, and is
// otherwise the user's own paste, told as one; every offset is held to the
// text first (accessible_args.h).
class MemoAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit MemoAccessible(Memo *memo) : QAccessibleWidget(memo, QAccessible::EditableText) {}

    Memo *memo() const { return static_cast<Memo *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return text(0, characterCount());
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value)
            replaceText(0, characterCount(), text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = memo()->isReadOnly();
        s.editable = !s.readOnly;
        s.multiLine = true;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        const QTextCursor cursor = memo()->textCursor();
        if (selectionIndex == 0 && cursor.hasSelection()) {
            *startOffset = cursor.selectionStart();
            *endOffset = cursor.selectionEnd();
        }
    }
    int selectionCount() const override { return memo()->textCursor().hasSelection() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex != 0)
            return;
        QTextCursor cursor = memo()->textCursor();
        cursor.clearSelection();
        memo()->setTextCursor(cursor);
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            memo()->setTextCursor(cursorOver(position(startOffset), position(endOffset)));
    }

    int cursorPosition() const override { return memo()->textCursor().position(); }
    void setCursorPosition(int offset) override
    {
        memo()->setTextCursor(cursorOver(position(offset), position(offset)));
    }

    QString text(int startOffset, int endOffset) const override
    {
        const auto asked = span(startOffset, endOffset);
        if (!asked)
            return QString();
        return cursorOver(asked->start, asked->end).selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    int characterCount() const override { return memo()->document()->characterCount() - 1; }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        // A line is the line as shown: a wrapped block is several.
        if (boundary == QAccessible::LineBoundary && (offset == -1 || offset == position(offset)) &&
            characterCount() > 0)
            return lineAt(offset == -1 ? characterCount() : offset, startOffset, endOffset);
        return assistive::textPiece(text(QAccessible::Value), assistive::Piece::At, offset, boundary,
                                    startOffset, endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return assistive::textPiece(text(QAccessible::Value), assistive::Piece::Before, offset, boundary,
                                    startOffset, endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return assistive::textPiece(text(QAccessible::Value), assistive::Piece::After, offset, boundary,
                                    startOffset, endOffset);
    }

    QRect characterRect(int offset) const override
    {
        if (offset != position(offset))
            return QRect();
        const QTextCursor at = cursorOver(offset, offset);
        const QRect caret = memo()->cursorRect(at);
        const QString shown = text(offset, offset + 1);
        const int width = shown.isEmpty() || shown == QStringLiteral("\n")
                              ? 0
                              : QFontMetrics(memo()->font()).horizontalAdvance(shown.at(0));
        const QRect local(caret.left(), caret.top(), width, caret.height());
        return QRect(memo()->viewport()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return memo()->cursorForPosition(memo()->viewport()->mapFromGlobal(point)).position();
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // The memo scrolls to its cursor, so the end comes into view, then
        // the start.
        memo()->setTextCursor(cursorOver(position(endIndex), position(endIndex)));
        memo()->setTextCursor(cursorOver(position(startIndex), position(startIndex)));
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // Plain text has one look throughout: one run over all of it, so a
        // reader that builds a line from the runs loses nothing.
        if (offset != position(offset)) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        replaceText(startOffset, endOffset, QString());
    }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const auto replaced = span(startOffset, endOffset);
        if (!replaced || memo()->isReadOnly() || !reachable(memo()))
            return;
        memo()->setTextCursor(cursorOver(replaced->start, replaced->end));
        if (text.isEmpty())
            memo()->textCursor().removeSelectedText();
        else
            memo()->insertAsPasted(text);
    }

private:
    int position(int offset) const { return assistive::position(offset, characterCount()); }
    std::optional<assistive::Span> span(int start, int end) const
    {
        return assistive::span(start, end, characterCount());
    }

    // A cursor with its anchor at one position and itself at the other;
    // both are held to the text already.
    QTextCursor cursorOver(int anchor, int at) const
    {
        QTextCursor cursor(memo()->document());
        cursor.setPosition(anchor);
        cursor.setPosition(at, QTextCursor::KeepAnchor);
        return cursor;
    }

    // The line as the memo shows it: a wrapped block is several lines.
    QString lineAt(int offset, int *startOffset, int *endOffset) const
    {
        const QTextBlock block = memo()->document()->findBlock(offset);
        int start = block.position(), end = block.position() + block.length() - 1;
        if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 1) {
            const QTextLine line = layout->lineForTextPosition(offset - block.position());
            if (line.isValid()) {
                start = block.position() + line.textStart();
                end = start + line.textLength();
            }
        }
        // The line break belongs to the line it ends.
        if (end < characterCount() && block.isValid() && end == block.position() + block.length() - 1)
            ++end;
        *startOffset = start;
        *endOffset = end;
        return text(start, end);
    }
};

} // namespace

QAccessibleInterface *memoAccessible(Memo *memo)
{
    return new MemoAccessible(memo);
}

} // namespace kitwork
