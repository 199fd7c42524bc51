// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The bridge from what the program tells assistive tools to the page's
// accessibility tree, and the window's place in the page.

#include "app/browser/browser_page.h"

#include "app/access/accessible_events.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <emscripten.h>

// clang-format off
EM_JS(void, tellPageFocus, (const char *role, const char *name, const char *value, const char *description,
                            const char *checked, const char *list, const char *control, int editable), {
    if (window.kitworkPage)
        window.kitworkPage.focus(UTF8ToString(role), UTF8ToString(name), UTF8ToString(value),
                                 UTF8ToString(description), UTF8ToString(checked), UTF8ToString(list),
                                 UTF8ToString(control), editable);
});
EM_JS(void, tellPageAnnouncement, (const char *message), {
    if (window.kitworkPage)
        window.kitworkPage.announce(UTF8ToString(message));
});
EM_JS(void, pageCopy, (const char *text), {
    const refused = () => window.kitworkPage && window.kitworkPage.copyRefused();
    if (!navigator.clipboard || !navigator.clipboard.writeText)
        refused();
    else
        navigator.clipboard.writeText(UTF8ToString(text)).catch(refused);
});
// clang-format on

namespace kitwork {
namespace {

// What a browser calls the roles the program's controls have.
const char *ariaRole(QAccessible::Role role)
{
    switch (role) {
    case QAccessible::PushButton:
        return "button";
    case QAccessible::CheckBox:
        return "checkbox";
    case QAccessible::RadioButton:
        return "radio";
    case QAccessible::EditableText:
        return "textbox";
    case QAccessible::ComboBox:
        return "combobox";
    case QAccessible::List:
        return "listbox";
    case QAccessible::ListItem:
        return "option";
    case QAccessible::PageTab:
        return "tab";
    case QAccessible::PageTabList:
        return "tablist";
    case QAccessible::SpinBox:
        return "spinbutton";
    case QAccessible::Dialog:
    case QAccessible::AlertMessage:
        return "alertdialog";
    default:
        return "group";
    }
}

// The focused control's interface, kept by id: Qt may replace an item's
// interface while it stays focused.
QAccessible::Id focusedId = 0;
bool mirrorPending = false;

QString valueOf(QAccessibleInterface *control)
{
    if (QAccessibleTextInterface *text = control->textInterface())
        return text->text(0, text->characterCount());
    return control->text(QAccessible::Value);
}

void mirrorFocus(QAccessibleInterface *control)
{
    const QAccessible::State state = control->state();
    const char *checked = state.checkable ? (state.checked ? "true" : "false") : "";
    QAccessibleInterface *parent = control->parent();
    const QString list =
        parent && parent->role() == QAccessible::List ? parent->text(QAccessible::Name) : QString();
    // Which control it is, for the page's keys and its text box: a field
    // the player may paste or type into is "editable".
    QObject *object = control->object();
    for (QAccessibleInterface *up = parent; !object && up; up = up->parent())
        object = up->object();
    const bool editable = control->role() == QAccessible::EditableText && !state.readOnly;
    tellPageFocus(ariaRole(control->role()), control->text(QAccessible::Name).toUtf8().constData(),
                  valueOf(control).toUtf8().constData(),
                  control->text(QAccessible::Description).toUtf8().constData(), checked,
                  list.toUtf8().constData(), object ? object->objectName().toUtf8().constData() : "",
                  editable);
}

bool aboutFocus(QAccessibleEvent *event)
{
    QWidget *focus = QApplication::focusWidget();
    QObject *object = event->object();
    return focus && object && (object == focus || focus->focusProxy() == object || focus == object->parent());
}

void toPage(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::Focus:
        if (QAccessibleInterface *control = event->accessibleInterface()) {
            focusedId = QAccessible::uniqueId(control);
            mirrorFocus(control);
        }
        return;
    case QAccessible::ObjectShow:
        // The program's announcements are a notification that comes into
        // view with its message as its name.
        if (event->object() && event->object()->objectName() == QLatin1String("Announcer"))
            tellPageAnnouncement(
                static_cast<QWidget *>(event->object())->accessibleName().toUtf8().constData());
        return;
    case QAccessible::Alert:
        if (auto *box = qobject_cast<QMessageBox *>(event->object()))
            tellPageAnnouncement(
                (box->windowTitle() + QStringLiteral(": ") + box->text()).toUtf8().constData());
        return;
    case QAccessible::NameChanged:
    case QAccessible::ValueChanged:
    case QAccessible::StateChanged:
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
        // Qt tells a field's insertion before the text holds it: the
        // mirror is brought up to date once the change is done, once for
        // all the changes of one step.
        if (aboutFocus(event) && !mirrorPending) {
            mirrorPending = true;
            QTimer::singleShot(0, [] {
                mirrorPending = false;
                if (QAccessibleInterface *control = QAccessible::accessibleInterface(focusedId))
                    mirrorFocus(control);
            });
        }
        return;
    default:
        return;
    }
}

} // namespace

void loadPageFonts()
{
    for (const QString &font : QDir(QStringLiteral(":/fonts")).entryList(QDir::Files))
        QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/") + font);
}

void bridgeToPage()
{
    // Qt's browser platform never switches accessibility on, so Qt would
    // tell nobody anything: the page is the assistive tool here.
    setAccessibilityActive(true);
    QAccessible::installUpdateHandler(&toPage);
}

void copyForPage(const QString &text)
{
    pageCopy(text.toUtf8().constData());
}

void fitToPage(QWidget *window)
{
    window->setWindowFlag(Qt::FramelessWindowHint);
    window->move(0, 0);
}

} // namespace kitwork
