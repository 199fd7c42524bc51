// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The event layer: every event Qt tells assistive tools passes through
// putRight on its way out, and a handler's memo edits are told once.

#include "app/accessible_events.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextDocument>

namespace kitwork {

namespace {

// What Qt tells assistive tools passes through here (putRight), so that
// the events that would make a screen reader speak of the wrong thing are
// put right for every client at once. Qt hands the events to one handler
// instead of delivering them; each one kept goes back to Qt's delivery.
QAccessible::UpdateHandler earlierHandler = nullptr;
// The control whose focus was told last: a field's own events before its
// focus is told belong to the control the reader is still in.
QPointer<QObject> toldFocus;
// A field's text as assistive tools last heard it.
const char *const toldTextProperty = "kitworkToldText";

void toQt(QAccessibleEvent *event);

void tellAssistiveTools(QAccessibleEvent *event)
{
    putRight(event, &toQt);
}

void toQt(QAccessibleEvent *event)
{
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(&tellAssistiveTools);
}

QLineEdit *fieldOf(QObject *object)
{
    if (auto *field = qobject_cast<QLineEdit *>(object))
        return field;
    auto *combo = qobject_cast<QComboBox *>(object);
    return combo ? combo->lineEdit() : nullptr;
}

bool misleads(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::TextSelectionChanged)
        return false;
    auto *field = qobject_cast<QLineEdit *>(event->object());
    if (!field)
        return false;
    // Qt drops a field's selection as Tab leaves it, after the focus has
    // moved on ("Text unselected" about a field the user has left), and
    // selects its text as Tab enters, before the focus is told (the figure
    // is read before the field's name). The focus event says both.
    const QWidget *owner = field->focusProxy() ? field->focusProxy() : field;
    if (owner != QApplication::focusWidget() || owner != toldFocus)
        return true;
    // A selection lost because the text is being replaced, by a step of
    // the spinner or the combo box or by typing: the change is told next.
    const auto *selection = static_cast<const QAccessibleTextSelectionEvent *>(event);
    const QVariant told = field->property(toldTextProperty);
    return selection->selectionStart() == selection->selectionEnd() && told.isValid() &&
           told.toString() != field->text();
}

// Qt tells that a list has the focus, not which of its items is current,
// and a screen reader says "List with 7 items" and no race. The current
// item's focus is told in its place; the reader names the list with it.
QAccessibleInterface *currentItemOf(QAccessibleEvent *event)
{
    auto *view = qobject_cast<QAbstractItemView *>(event->object());
    if (event->type() != QAccessible::Focus || event->child() >= 0 || !view ||
        !view->currentIndex().isValid())
        return nullptr;
    QAccessibleInterface *list = event->accessibleInterface();
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    return table ? table->cellAt(view->currentIndex().row(), view->currentIndex().column()) : nullptr;
}

} // namespace

void putRight(QAccessibleEvent *event, void (*deliver)(QAccessibleEvent *))
{
    if (misleads(event))
        return;
    QObject *object = event->object();
    if (event->type() == QAccessible::Focus)
        toldFocus = object;
    if (QAccessibleInterface *item = currentItemOf(event)) {
        QAccessibleEvent itemFocus(item, QAccessible::Focus);
        deliver(&itemFocus);
    } else {
        deliver(event);
    }
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    if (QLineEdit *field = object ? fieldOf(object) : nullptr)
        field->setProperty(toldTextProperty, field->text());
}

void putEventsRight()
{
    static const bool installed = [] {
        earlierHandler = QAccessible::installUpdateHandler(&tellAssistiveTools);
        return true;
    }();
    Q_UNUSED(installed);
}

OneTextEvent::OneTextEvent(std::initializer_list<QPlainTextEdit *> memos)
{
    if (!QAccessible::isActive())
        return;
    for (QPlainTextEdit *memo : memos)
        m_memos.push_back({memo, memo->toPlainText(), memo->document()->blockSignals(true)});
}

OneTextEvent::~OneTextEvent()
{
    for (const Quiet &quiet : m_memos) {
        quiet.memo->document()->blockSignals(quiet.wasBlocked);
        const QString after = quiet.memo->toPlainText();
        if (after == quiet.before || quiet.memo->isHidden())
            continue;
        QAccessibleTextUpdateEvent change(quiet.memo, 0, quiet.before, after);
        change.setCursorPosition(quiet.memo->textCursor().position());
        QAccessible::updateAccessibility(&change);
    }
}

} // namespace kitwork
