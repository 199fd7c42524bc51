// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The events Qt tells assistive tools, put right before they go out: the
// ones that would make a screen reader speak of the wrong thing, and the
// flood of a memo rewritten line by line.

#include <QString>

#include <initializer_list>
#include <vector>

class QAccessibleEvent;
class QPlainTextEdit;

namespace kitwork {

// Hands the event on to deliver, or what it should have been, or nothing:
// a field's selection told while the user is not in it, or lost as its
// text is replaced, is dropped; a list's focus becomes its current item's.
void putRight(QAccessibleEvent *event, void (*deliver)(QAccessibleEvent *));

// Puts every event Qt tells assistive tools through putRight from now on;
// installAccessibleInterfaces calls it. Safe to call more than once.
void putEventsRight();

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
