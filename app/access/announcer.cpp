// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The Announcer: a result told to screen readers where it appears.

#include "app/access/announcer.h"

namespace kitwork {

Announcer::Announcer(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcer"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
}

void Announcer::announce(const QString &message)
{
    // A notification without words is still spoken: "notification".
    if (message.isEmpty())
        return;
    // A notification that comes into view is what screen readers speak
    // unasked; Qt tells them when a widget is shown.
    setAccessibleName(message);
    hide();
    show();
}

} // namespace kitwork
