// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The event layer: Qt hands every event it tells assistive tools to our
// update handler; the handler looks only at the kinds it mends and passes
// every other event on as Qt made it.

#include "app/access/accessible_events.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace kitwork {

namespace {

QAccessible::UpdateHandler earlierHandler = nullptr;

// The widget Qt has finished giving the focus to. QApplication tells the
// change (focusChanged) after the widgets have had their focus events and
// before Qt tells assistive tools of the new focus, so in between this is
// still the widget the focus came from. It follows the application's own
// focus, told to a screen reader or not, so it is right however late one
// starts.
QPointer<QWidget> settledFocus;

// The settled focus's field when its text has been replaced in this turn of
// the event loop, by a step of the spinner or the combo box or by a key.
QPointer<QLineEdit> replacedField;
QMetaObject::Connection watchingText;

// The memos whose text events are held back, with the number of scopes
// (OneTextEvent) holding each.
QHash<const QObject *, int> quietMemos;

// Qt's bridge to the platform's assistive tools, if the platform has one.
QPlatformAccessibility *platformBridge()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// Hands an event on as Qt would have without the layer: to the handler
// installed before it, or to the platform's bridge when a screen reader
// listens. Qt 6.4 offers an update handler no public way to do this, and
// calling QAccessible::updateAccessibility again would repeat Qt's own
// step for table-model changes.
void passOn(QAccessibleEvent *event)
{
    if (earlierHandler) {
        earlierHandler(event);
        return;
    }
    if (!QAccessible::isActive())
        return;
    if (QPlatformAccessibility *bridge = platformBridge())
        bridge->notifyAccessibilityUpdate(event);
}

QLineEdit *fieldOf(QWidget *control)
{
    if (auto *field = qobject_cast<QLineEdit *>(control))
        return field;
    auto *combo = qobject_cast<QComboBox *>(control);
    return combo ? combo->lineEdit() : nullptr;
}

void settleFocus(QWidget *now)
{
    settledFocus = now;
    QObject::disconnect(watchingText);
    if (QLineEdit *field = fieldOf(now))
        watchingText = QObject::connect(field, &QLineEdit::textChanged, qApp, [field] {
            replacedField = field;
            QTimer::singleShot(0, qApp, [] { replacedField = nullptr; });
        });
}

// Qt 6.4's QLineEdit drops its selection as Tab leaves it, once the focus
// has moved on (Orca: "Text unselected" about a field the user has left),
// and selects its text as Tab enters it, before Qt tells the new focus (the
// figure is read before the field's name). Only the settled focus's own
// selection is told; the focus event says the rest. And as its text is
// replaced, Qt tells the lost selection before the new text
// (QWidgetLineControl::internalSetText): Orca said "Text unselected" of a
// step; the text event that comes next says it.
bool misleadingSelection(const QAccessibleEvent *event)
{
    const auto *field = qobject_cast<const QLineEdit *>(event->object());
    if (!field)
        return false;
    const QWidget *owner = field->focusProxy() ? field->focusProxy() : field;
    if (owner != QApplication::focusWidget() || owner != settledFocus)
        return true;
    const auto *selection = static_cast<const QAccessibleTextSelectionEvent *>(event);
    return field == replacedField && selection->selectionStart() == selection->selectionEnd();
}

bool heldBack(const QAccessibleEvent *event)
{
    return quietMemos.contains(event->object());
}

// After one of its boxes closes, Qt activates the window again before it
// gives the focus back, and Orca 43 reads the window's title, every panel
// around the focus and each panel's loose labels before the field. Qt 6.4's
// AT-SPI bridge tells a window's activation from the spontaneous
// WindowActivate event alone (QSpiApplicationAdaptor), outside this layer;
// so the window gets that one event sent instead, and Orca meets the focus
// first and reads the field alone. Installed last, this filter is the
// application's first.
class ComeBackQuietly : public QObject {
public:
    explicit ComeBackQuietly(QWidget *window) : QObject(window), m_window(window)
    {
        qApp->installEventFilter(this);
        // The window need not come back: the user may have gone to another
        // program meanwhile.
        QTimer::singleShot(5000, this, &QObject::deleteLater);
    }

protected:
    bool eventFilter(QObject *target, QEvent *event) override
    {
        if (event->type() != QEvent::WindowActivate || !event->spontaneous())
            return false;
        qApp->removeEventFilter(this);
        deleteLater();
        if (target != m_window)
            return false;
        QCoreApplication::sendEvent(target, event);
        return true;
    }

private:
    QWidget *m_window;
};

void comeBackQuietly(const QAccessibleEvent *event)
{
    const auto *box = qobject_cast<const QDialog *>(event->object());
    if (box && box->parentWidget())
        new ComeBackQuietly(box->parentWidget()->window());
}

void tellFocus(QAccessibleEvent *event)
{
    if (event->child() >= 0) {
        // Qt 6.4 tells a list's new current item as the focus whether or not
        // the list has it (QListView::currentChanged): a race chosen from
        // code, by a reset or a hand-over, took Orca into the race list.
        // Other controls' items go on: a menu tells its first item before
        // it takes the focus itself. Qt 6.8 tells a list's item only while
        // the list has the focus, and there this rule stands aside.
        constexpr bool qtTellsItemsOfListsWithoutFocus = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);
        const auto *view = qobject_cast<const QAbstractItemView *>(event->object());
        if (!qtTellsItemsOfListsWithoutFocus || !view || view == QApplication::focusWidget())
            passOn(event);
        return;
    }
    // Qt 6.4 tells that a list has the focus, not which of its items is
    // current, and Orca says "List with 7 items" and no race. The current
    // item's focus is told in its place; the reader names the list with it.
    auto *view = qobject_cast<QAbstractItemView *>(event->object());
    QAccessibleInterface *list = view ? event->accessibleInterface() : nullptr;
    QAccessibleTableInterface *table = list ? list->tableInterface() : nullptr;
    const QModelIndex current = view ? view->currentIndex() : QModelIndex();
    QAccessibleInterface *item =
        table && current.isValid() ? table->cellAt(current.row(), current.column()) : nullptr;
    if (!item) {
        passOn(event);
        return;
    }
    QAccessibleEvent itemFocus(item, QAccessible::Focus);
    passOn(&itemFocus);
}

void putRight(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::Focus:
        tellFocus(event);
        return;
    case QAccessible::TextSelectionChanged:
        if (heldBack(event) || misleadingSelection(event))
            return;
        break;
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
        if (heldBack(event))
            return;
        break;
    case QAccessible::DialogEnd:
        comeBackQuietly(event);
        break;
    default:
        break;
    }
    passOn(event);
}

} // namespace

void putEventsRight()
{
    static const bool installed = [] {
        settleFocus(QApplication::focusWidget());
        QObject::connect(qApp, &QApplication::focusChanged, qApp,
                         [](QWidget *, QWidget *now) { settleFocus(now); });
        earlierHandler = QAccessible::installUpdateHandler(&putRight);
        return true;
    }();
    Q_UNUSED(installed);
}

void setAccessibilityActive(bool active)
{
    if (QPlatformAccessibility *bridge = platformBridge())
        bridge->setActive(active);
}

OneTextEvent::OneTextEvent(std::initializer_list<QPlainTextEdit *> memos)
{
    for (QPlainTextEdit *memo : memos) {
        m_memos.push_back({memo, memo->toPlainText()});
        ++quietMemos[memo];
    }
}

OneTextEvent::~OneTextEvent()
{
    for (const Quiet &quiet : m_memos) {
        if (--quietMemos[quiet.memo] == 0)
            quietMemos.remove(quiet.memo);
        const QString after = quiet.memo->toPlainText();
        if (after == quiet.before || quiet.memo->isHidden() || quietMemos.contains(quiet.memo))
            continue;
        QAccessibleTextUpdateEvent change(quiet.memo, 0, quiet.before, after);
        change.setCursorPosition(quiet.memo->textCursor().position());
        QAccessible::updateAccessibility(&change);
    }
}

} // namespace kitwork
