// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// What the page hands to the program (web/kitwork_page.js): text pasted or
// typed into the page's own text box, the browser's keys for the window's
// commands, taps, and the question whether leaving would lose anything.
// Each goes the way the user's own key or click goes on the desktop.

#include "app/browser/browser_page.h"

#include "app/controls/reachable.h"
#include "app/controls/widgets.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QWindow>

#include <emscripten/bind.h>

#include <string>

namespace kitwork {
namespace {

QPointer<QWidget> pageWindow;
// Each field's text as the window opened: what differs from it is the
// player's, and would be lost with the page.
QHash<const QObject *, QString> startTexts;

QString textOf(const QWidget *field)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        return line->text();
    if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        return memo->toPlainText();
    return {};
}

QList<QWidget *> editableFields()
{
    QList<QWidget *> fields;
    if (!pageWindow)
        return fields;
    for (QLineEdit *line : pageWindow->findChildren<QLineEdit *>())
        if (!line->isReadOnly())
            fields << line;
    for (QPlainTextEdit *memo : pageWindow->findChildren<QPlainTextEdit *>())
        if (!memo->isReadOnly())
            fields << memo;
    return fields;
}

void sendKey(QWidget *to, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(to, &release);
}

// Typed, as the keys would have typed it: the field's limits and its edit
// signals see each character.
void typeInto(QWidget *field, const QString &text)
{
    for (const QChar c : text) {
        if (c == u'\n')
            sendKey(field, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        else
            sendKey(field, c.isDigit() ? Qt::Key_0 + c.digitValue() : Qt::Key_unknown, Qt::NoModifier, c);
    }
}

// The text box's paste: a report field takes it as its own paste, so it
// tells how many lines came; a figure is typed in.
void paste(const std::string &utf8)
{
    QWidget *field = QApplication::focusWidget();
    if (!field || !reachable(field))
        return;
    const QString text = QString::fromStdString(utf8);
    if (auto *memo = qobject_cast<Memo *>(field)) {
        if (!memo->isReadOnly())
            memo->insertAsPasted(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(field)) {
        if (!line->isReadOnly())
            typeInto(line, text);
    }
}

// The text box as the player edits it (a phone's keyboard, its corrections):
// the focused field is typed over with what the box holds.
void type(const std::string &utf8)
{
    auto *line = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    if (!line || line->isReadOnly() || !reachable(line))
        return;
    const QString text = QString::fromStdString(utf8);
    if (text == line->text())
        return;
    line->selectAll();
    if (text.isEmpty())
        sendKey(line, Qt::Key_Delete, Qt::NoModifier, QString());
    else
        typeInto(line, text);
}

// Enter from the text box: the page's default button, as Enter in the field.
void enter()
{
    if (QWidget *focus = QApplication::focusWidget())
        sendKey(focus, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
}

// The desktop's own shortcut for the command, where it is on now.
bool runShortcut(const QKeySequence &keys)
{
    for (QShortcut *shortcut : pageWindow->findChildren<QShortcut *>()) {
        if (shortcut->key() == keys && shortcut->isEnabled()) {
            emit shortcut->activated();
            return true;
        }
    }
    return false;
}

void copyFocused()
{
    QWidget *field = QApplication::focusWidget();
    QString text;
    if (const auto *line = qobject_cast<const QLineEdit *>(field))
        text = line->hasSelectedText() ? line->selectedText() : line->text();
    else if (const auto *memo = qobject_cast<const QPlainTextEdit *>(field))
        text = memo->textCursor().hasSelection()
                   ? memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n')
                   : memo->toPlainText();
    else
        return;
    copyForPage(text);
}

// The commands the browser's keys stand for (the page's list of keys).
void command(const std::string &name)
{
    if (!pageWindow)
        return;
    if (name == "next-page")
        runShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown));
    else if (name == "previous-page")
        runShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp));
    else if (name == "reset")
        runShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    else if (name == "total")
        runShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    else if (name == "mode") {
        auto *mode = pageWindow->findChild<QAbstractButton *>(QStringLiteral("SwitchButton"));
        if (mode && reachable(mode))
            mode->click();
    } else if (name == "copy")
        copyFocused();
}

// A tap, as a click of the mouse: the page has already taken the page's
// scale out of the point.
void tap(int phase, int x, int y)
{
    if (!pageWindow)
        return;
    const QPointF global = QGuiApplication::primaryScreen()->geometry().topLeft() + QPointF(x, y);
    QWindow *target = nullptr;
    if (QWidget *popup = QApplication::activePopupWidget())
        target = popup->windowHandle();
    if (!target)
        target = QGuiApplication::topLevelAt(global.toPoint());
    if (!target)
        target = pageWindow->windowHandle();
    if (!target)
        return;
    const QEvent::Type type = phase == 0   ? QEvent::MouseButtonPress
                              : phase == 1 ? QEvent::MouseMove
                                           : QEvent::MouseButtonRelease;
    const Qt::MouseButton button = phase == 1 ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = phase == 2 ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, target->mapFromGlobal(global), global, button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

bool holdsWork()
{
    for (const QWidget *field : editableFields())
        if (startTexts.contains(field) && textOf(field) != startTexts.value(field))
            return true;
    return false;
}

// Tab that nothing in the window took (a page with one place for the focus)
// would leave the program for the browser's own controls: the window keeps
// it, as the desktop's does.
class KeepTab : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != pageWindow || event->type() != QEvent::KeyPress)
            return false;
        auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab) ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        key->accept();
        return true;
    }
};

} // namespace

void takePageInput(QWidget *window)
{
    pageWindow = window;
    for (const QWidget *field : editableFields())
        startTexts.insert(field, textOf(field));
    window->installEventFilter(new KeepTab(window));
}

} // namespace kitwork

EMSCRIPTEN_BINDINGS(kitwork_page_input)
{
    emscripten::function("kitworkPaste", &kitwork::paste);
    emscripten::function("kitworkType", &kitwork::type);
    emscripten::function("kitworkEnter", &kitwork::enter);
    emscripten::function("kitworkCommand", &kitwork::command);
    emscripten::function("kitworkTap", &kitwork::tap);
    emscripten::function("kitworkHoldsWork", &kitwork::holdsWork);
}
