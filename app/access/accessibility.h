// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// What assistive tools (screen readers, voice control, UI automation) get
// beyond what Qt gives every widget: spin-control values, names that follow
// the captions beside them, and actions that do exactly what the user's own
// click does and no more. The events they are told are put right in
// accessible_events.h; results are told by the Announcer (announcer.h).

#include <QWidget>

class QKeySequence;

namespace kitwork {

// Installs our accessible interfaces, and puts the event layer
// (app/access/accessible_events.h) between Qt and whoever tells assistive tools;
// safe to call more than once.
void installAccessibleInterfaces();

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

} // namespace kitwork
