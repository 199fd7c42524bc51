// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The Announcer: results told to screen readers where they appear, away
// from the focus.

#include <QString>
#include <QWidget>

namespace kitwork {

// Tells a screen reader a result that has just appeared, as a notification
// it speaks without the user moving there. Takes no room on screen.
class Announcer : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *window);
    // Says nothing for an empty message.
    void announce(const QString &message);
};

} // namespace kitwork
