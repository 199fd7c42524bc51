// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/access/accessible_fields.h"

#include "app/access/accessible_args.h"
#include "app/controls/reachable.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>

namespace kitwork {

namespace {

// Qt's own interface for a one-line field reports its text attributes as an
// empty run at the offset asked ("0-0"); screen readers that build a line
// from the attribute runs (Orca does) then drop its last character, and a
// player hears "100" for "1000". This one is Qt's, with one run over the
// whole text. Editing from an assistive tool is refused where the user
// could not type either, and otherwise is the user's own typing.
//
// Every offset another process passes goes through the assistive:: helpers
// (accessible_args.h) before the field sees it.
class LineEditAccessible : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit LineEditAccessible(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(QString)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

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
            return edit()->text();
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
        s.readOnly = edit()->isReadOnly();
        s.editable = !s.readOnly;
        s.selectableText = true;
        return s;
    }

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex == 0 && edit()->hasSelectedText()) {
            *startOffset = edit()->selectionStart();
            *endOffset = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        // A selection may run backwards: its anchor is then after the cursor.
        const int anchor = position(startOffset), cursor = position(endOffset);
        if (selectionIndex == 0)
            edit()->setSelection(anchor, cursor - anchor);
    }

    int cursorPosition() const override { return edit()->cursorPosition(); }
    void setCursorPosition(int offset) override { edit()->setCursorPosition(position(offset)); }

    QString text(int startOffset, int endOffset) const override
    {
        const auto asked = span(startOffset, endOffset);
        return asked ? edit()->text().mid(asked->start, asked->length()) : QString();
    }
    int characterCount() const override { return int(edit()->text().size()); }

    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                         int *endOffset) const override
    {
        return assistive::textPiece(edit()->text(), assistive::Piece::At, offset, boundary, startOffset,
                                    endOffset);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                             int *endOffset) const override
    {
        return assistive::textPiece(edit()->text(), assistive::Piece::Before, offset, boundary, startOffset,
                                    endOffset);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int *startOffset,
                            int *endOffset) const override
    {
        return assistive::textPiece(edit()->text(), assistive::Piece::After, offset, boundary, startOffset,
                                    endOffset);
    }

    QRect characterRect(int offset) const override
    {
        // The caret's place after the last character has a rectangle too.
        if (offset != position(offset))
            return QRect();
        // Our fields show their whole text, so it starts at the contents'
        // left edge plus the margin QLineEdit keeps there.
        QStyleOptionFrame option;
        option.initFrom(edit());
        option.lineWidth =
            edit()->hasFrame() ? edit()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) : 0;
        const QRect contents = edit()
                                   ->style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, edit())
                                   .marginsRemoved(edit()->textMargins());
        const QFontMetrics metrics(edit()->font());
        const QString shown = edit()->text();
        const int left = contents.left() + 2 + metrics.horizontalAdvance(shown.left(offset));
        const int width = offset < shown.size() ? metrics.horizontalAdvance(shown.at(offset)) : 0;
        const QRect local(left, contents.top() + (contents.height() - metrics.height()) / 2, width,
                          metrics.height());
        return QRect(edit()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(position(endIndex));
        edit()->setCursorPosition(position(startIndex));
    }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        // A one-line field has one look throughout: one run over all of it.
        const int count = characterCount();
        if (offset != position(offset)) {
            *startOffset = *endOffset = -1;
            return QString();
        }
        *startOffset = 0;
        *endOffset = count;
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
        if (!replaced || edit()->isReadOnly() || !reachable(edit()))
            return;
        // The user's own path: the field's validator and typing limit judge
        // it, textEdited reaches the handlers that listen for the user, and
        // a refusal is told as a refused key is.
        edit()->setSelection(replaced->start, replaced->length());
        edit()->insert(text);
    }

private:
    int position(int offset) const { return assistive::position(offset, characterCount()); }
    std::optional<assistive::Span> span(int start, int end) const
    {
        return assistive::span(start, end, characterCount());
    }
};

} // namespace

QAccessibleInterface *lineEditAccessible(QLineEdit *edit)
{
    return new LineEditAccessible(edit);
}

} // namespace kitwork
