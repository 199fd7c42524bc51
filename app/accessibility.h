// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// What assistive tools (screen readers, voice control, UI automation) get
// beyond what Qt gives every widget: spin-control values, names that follow
// the captions beside them, results told as they appear, and actions that
// do exactly what the user's own click does and no more.

#include <QString>
#include <QWidget>

#include <initializer_list>
#include <vector>

class QAccessibleEvent;
class QKeySequence;
class QPlainTextEdit;

namespace kitwork {

// True when the user could work the control now: shown on the page in
// front, enabled, and not covered by another control.
bool reachable(const QWidget *control);

// Installs our accessible interfaces, and puts every event Qt tells
// assistive tools through putRight; safe to call more than once.
void installAccessibleInterfaces();

// Hands the event on to deliver, or what it should have been, or nothing:
// a field's selection told while the user is not in it, or lost as its
// text is replaced, is dropped; a list's focus becomes its current item's.
void putRight(QAccessibleEvent *event, void (*deliver)(QAccessibleEvent *));

// The control is read as part of another control's name (a word of a
// sentence drawn in two pieces), so assistive tools skip it.
void readWithAnother(QWidget *control);

// The page is read as a named panel, not passed over as a filler. Call it
// before the page is named: Qt keeps the first interface it makes.
void readAsPage(QWidget *page);

// A helper control the user never sees (a work area, a scratch field):
// left out of what assistive tools are shown of its page.
void keepOffTree(QWidget *control);

// A key that works the control from anywhere on its page, announced to
// assistive tools as its shortcut.
void setAnnouncedShortcut(QWidget *control, const QKeySequence &keys);

// Tells a screen reader a result that has just appeared, as a notification
// it speaks without the user moving there. Takes no room on screen.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);
    void announce(const QString &message);
};

// Qt tells assistive tools of every block a handler rewrites in a memo; a
// conversion that rewrites one line by line sends a hundred events in a
// moment, and a screen reader drops them all, the result's announcement
// with them (Orca: "deluge"). While one of these lives, the memos' edits go
// untold; then each shown memo that changed tells its change once.
class OneTextEvent {
public:
    explicit OneTextEvent(std::initializer_list<QPlainTextEdit *> memos);
    ~OneTextEvent();
    OneTextEvent(const OneTextEvent &) = delete;
    OneTextEvent &operator=(const OneTextEvent &) = delete;

private:
    struct Quiet {
        QPlainTextEdit *memo;
        QString before;
        bool wasBlocked;
    };
    std::vector<Quiet> m_memos;
};

} // namespace kitwork
