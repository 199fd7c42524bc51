// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// What assistive tools (screen readers, voice control, UI automation) get
// beyond what Qt gives every widget: spin-control values, names that follow
// the captions beside them, results told as they appear, and actions that
// do exactly what the user's own click does and no more.

#include <QString>
#include <QWidget>

class QKeySequence;

namespace kitwork {

// True when the user could work the control now: shown on the page in
// front, enabled, and not covered by another control.
bool reachable(const QWidget *control);

// Installs our accessible interfaces; safe to call more than once.
void installAccessibleInterfaces();

// The control is read as part of another control's name (a word of a
// sentence drawn in two pieces), so assistive tools skip it.
void readWithAnother(QWidget *control);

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

} // namespace kitwork
