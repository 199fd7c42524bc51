// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The events Qt tells assistive tools, put right on their way out: the few
// kinds that would make a screen reader speak of the wrong thing, and the
// flood of a memo rewritten line by line. Every other event goes on as Qt
// made it.

#include <QString>

#include <initializer_list>
#include <vector>

class QPlainTextEdit;

namespace kitwork {

// Puts the layer between Qt and whoever tells assistive tools: the update
// handler installed before it (a browser page's bridge) or else Qt's own
// bridge to the platform. Either gets every event the layer keeps, as put
// right. installAccessibleInterfaces calls it; safe to call more than once.
void putEventsRight();

// Switches Qt's accessibility on or off, as a screen reader starting or
// ending does: for the browser page, where nothing else does, and for the
// window tests. Qt 6.4 has no public way to do this, so this file is the
// program's one use of Qt's platform interface.
void setAccessibilityActive(bool active);

// Qt (6.4) tells assistive tools of every block a handler rewrites in a memo; a
// conversion that rewrites one line by line sends a hundred events in a
// moment, and a screen reader drops them all, the result's announcement
// with them (Orca: "deluge"). While one of these lives, the layer holds the
// memos' text events back; then each shown memo that changed tells its
// change once. It works the same whether or not a screen reader listens.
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
    };
    std::vector<Quiet> m_memos;
};

} // namespace kitwork
