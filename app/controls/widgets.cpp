// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/controls/widgets.h"

#include "app/controls/reachable.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QtMath>

#include <utility>

namespace kitwork {

Label::Label(const QString &caption, QWidget *parent, Qt::Alignment alignment) : QLabel(caption, parent)
{
    setAlignment(alignment | Qt::AlignVCenter);
    // An explicit size keeps Qt from resizing a never-sized label from its
    // left edge when first shown; the fit below (or on showing) does it,
    // keeping the right edge of a right-aligned label.
    resize(size());
    fitToCaption();
}

Label::Label(const QString &caption, QWidget *parent, const QRect &geometry, Qt::Alignment alignment)
    : QLabel(caption, parent), m_autoSize(false)
{
    setAlignment(alignment | Qt::AlignVCenter);
    setGeometry(geometry);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitToCaption();
    emit captionChanged(caption);
}

void Label::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

void Label::showEvent(QShowEvent *event)
{
    QLabel::showEvent(event);
    if (m_fitPending)
        fitToCaption();
}

void Label::fitToCaption()
{
    if (!m_autoSize)
        return;
    m_fitPending = !isVisible();
    if (m_fitPending)
        return;
    // The ink of a last letter may reach past its advance ("e" in bold
    // Arial, "7"); the label makes room for it so the letter stays whole.
    const QFontMetricsF metrics(font());
    const int overhang =
        text().isEmpty()
            ? 0
            : qMax(0, qCeil(metrics.tightBoundingRect(text()).right() - metrics.horizontalAdvance(text())));
    const bool right = alignment() & Qt::AlignRight;
    setIndent(right ? overhang : -1);
    QSize hint = sizeHint();
    if (!right)
        hint.rwidth() += overhang;
    QRect r = geometry();
    if (right)
        r.setLeft(r.right() + 1 - hint.width());
    else
        r.setWidth(hint.width());
    r.setHeight(hint.height());
    setGeometry(r);
}

int MemoLines::count() const
{
    return m_edit->document()->blockCount();
}

QString MemoLines::line(int n) const
{
    const QTextBlock block = m_edit->document()->findBlockByNumber(n);
    return block.isValid() ? block.text() : QString();
}

void MemoLines::replace(int n, const QString &text)
{
    const QTextBlock block = m_edit->document()->findBlockByNumber(n);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void MemoLines::remove(int n)
{
    const QTextBlock block = m_edit->document()->findBlockByNumber(n);
    if (!block.isValid())
        return;
    QTextCursor cursor(block);
    const QTextBlock next = block.next();
    if (next.isValid())
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
    else
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
}

Memo::Memo(QWidget *parent, bool wordWrap) : QPlainTextEdit(parent)
{
    // Tab moves on to the next control, so the keyboard can leave a memo.
    setTabChangesFocus(true);
    setLineWrapMode(wordWrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void Memo::setLines(const QStringList &lines)
{
    setPlainText(lines.join(u'\n'));
}

void Memo::pasteFromClipboard()
{
    paste();
}

void Memo::insertFromMimeData(const QMimeData *source)
{
    QPlainTextEdit::insertFromMimeData(source);
    if (!source->hasText())
        return;
    QStringList lines = splitLines(source->text());
    if (lines.last().isEmpty())
        lines.removeLast();
    emit pasted(int(lines.size()));
}

void Memo::insertAsPasted(const QString &text)
{
    QMimeData pasted;
    pasted.setText(text);
    insertFromMimeData(&pasted);
}

void Memo::copyAllToClipboard()
{
    selectAll();
    // The text exactly as the memo holds it: a plain copy() would turn
    // non-breaking spaces into spaces and line separators into breaks.
    QString text = document()->toRawText();
    for (const QChar paragraphBreak : {QChar(QChar::ParagraphSeparator), QChar(0xfdd0), QChar(0xfdd1)})
        text.replace(paragraphBreak, u'\n');
    QApplication::clipboard()->setText(text);
    emit copiedToClipboard(text);
}

ListBox::ListBox(const QStringList &items, QWidget *parent) : QListWidget(parent)
{
    addItems(items);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QListWidget::currentRowChanged, this, [this](int) {
        // The mouse reports its choice on release, with the row already set.
        if (!m_fromCode && !m_mouseDown)
            emit userClicked();
    });
}

void ListBox::setItemIndex(int index)
{
    m_fromCode = true;
    setCurrentRow(index);
    m_fromCode = false;
}

void ListBox::mousePressEvent(QMouseEvent *event)
{
    m_mouseDown = true;
    m_rowAtPress = currentRow();
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseReleaseEvent(QMouseEvent *event)
{
    const bool onItem = itemAt(event->position().toPoint()) != nullptr;
    QListWidget::mouseReleaseEvent(event);
    const bool wasDown = m_mouseDown;
    m_mouseDown = false;
    // A click on an item, or a drag that moved the choice wherever it ended.
    if (wasDown && currentRow() >= 0 && (onItem || currentRow() != m_rowAtPress))
        emit userClicked();
}

void ListBox::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QListWidget::selectionChanged(selected, deselected);
    // An assistive choice clears the selection and then selects, in two
    // steps: judge it when it is complete.
    if (!m_fromCode && !m_mouseDown)
        QMetaObject::invokeMethod(this, &ListBox::settleSelection, Qt::QueuedConnection);
}

void ListBox::settleSelection()
{
    const QModelIndexList rows = selectionModel()->selectedIndexes();
    const int chosen = rows.size() == 1 ? rows.first().row() : -1;
    if (chosen == currentRow())
        return;
    if (chosen >= 0 && reachable(this)) {
        setCurrentRow(chosen);
        return;
    }
    m_fromCode = true;
    selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    m_fromCode = false;
}

QItemSelectionModel::SelectionFlags ListBox::selectionCommand(const QModelIndex &index, const QEvent *) const
{
    if (!index.isValid())
        return QItemSelectionModel::NoUpdate;
    return QItemSelectionModel::ClearAndSelect;
}

ComboBox::ComboBox(const QString &text, const QStringList &items, QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    addItems(items);
    setItemIndex(-1);
    setText(text);
    connect(this, &QComboBox::activated, this, &ComboBox::userChanged);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString &text) {
        chooseItemNamed(text);
        emit userChanged();
    });
    connect(view()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &ComboBox::settleAssistiveChoice, Qt::QueuedConnection);
    // Assistive tools name the box with its text (see ComboAccessible).
    connect(lineEdit(), &QLineEdit::textChanged, this, [this] {
        QAccessibleEvent event(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    });
}

void ComboBox::chooseItemNamed(const QString &text)
{
    // What the box shows is what counts: typed text that names no item
    // leaves no item chosen, so no earlier choice stays in force unseen.
    const int match = findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (match == currentIndex())
        return;
    const int cursor = lineEdit()->cursorPosition();
    const QSignalBlocker blocker(this);
    setCurrentIndex(match);
    setEditText(text);
    lineEdit()->setCursorPosition(cursor);
}

void ComboBox::settleAssistiveChoice()
{
    const QModelIndexList rows = view()->selectionModel()->selectedIndexes();
    if (view()->isVisible() || rows.size() != 1 || rows.first().row() == currentIndex() || !reachable(this))
        return;
    const int row = rows.first().row();
    setCurrentIndex(row);
    emit activated(row);
}

void ComboBox::setItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index);
}

void ComboBox::setText(const QString &text)
{
    const QSignalBlocker blocker(this);
    setEditText(text);
}

void GroupBox::paintEvent(QPaintEvent *event)
{
    if (title().isEmpty()) {
        QGroupBox::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    const QRect frame = rect().adjusted(0, metrics.height() / 2, -1, -1);
    // Etched: a shadow line with a light line inside it.
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(frame.adjusted(1, 1, 0, 0));
    const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
    painter.fillRect(caption, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextHideMnemonic, title());
}

TypingLimit::TypingLimit(int maxChars, QLineEdit *edit)
    : QValidator(edit), m_edit(edit), m_max(maxChars), m_last(edit->text())
{
    // Edits are validated before textChanged reports them, so m_last is the
    // text before the edit under validation.
    connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) {
        m_last = text;
        m_refusing = false;
    });
    // Anything else the user does between two refused keys makes the next
    // one news again.
    const auto news = [this] { m_refusing = false; };
    connect(edit, &QLineEdit::cursorPositionChanged, this, news);
    connect(edit, &QLineEdit::selectionChanged, this, news);
}

QValidator::State TypingLimit::validate(QString &input, int &pos) const
{
    if (!m_edit->isModified() || input.size() <= m_max || input.size() <= m_last.size())
        return Acceptable;
    qsizetype prefix = 0;
    while (prefix < input.size() && prefix < m_last.size() && input[prefix] == m_last[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < input.size() - prefix && suffix < m_last.size() - prefix &&
           input[input.size() - 1 - suffix] == m_last[m_last.size() - 1 - suffix])
        ++suffix;
    if (!std::exchange(m_refusing, true))
        emit refused();
    const qsizetype room = m_max - (prefix + suffix);
    if (room <= 0)
        return Invalid;
    input = input.left(prefix) + input.mid(prefix, room) + input.right(suffix);
    pos = int(prefix + room);
    return Acceptable;
}

void limitTyping(QLineEdit *edit, int maxChars)
{
    edit->setValidator(new TypingLimit(maxChars, edit));
}

bool DefaultButtonPage::pressDefault(const QKeyEvent *event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || !m_default ||
        !m_default->isVisible() || !m_default->isEnabled())
        return false;
    m_default->click();
    return true;
}

void DefaultButtonPage::keyPressEvent(QKeyEvent *event)
{
    if (!pressDefault(event))
        QWidget::keyPressEvent(event);
}

} // namespace kitwork
