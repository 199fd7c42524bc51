// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/controls/reachable.h"

#include <QWidget>

namespace kitwork {

bool reachable(const QWidget *control)
{
    if (!control->isVisible() || !control->isEnabled())
        return false;
    const QWidget *window = control->window();
    const QWidget *top = window->childAt(control->mapTo(window, control->rect().center()));
    return top == control || (top && control->isAncestorOf(top));
}

} // namespace kitwork
