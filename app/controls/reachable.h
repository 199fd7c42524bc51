// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

class QWidget;

namespace kitwork {

// True when the user could work the control now: shown on the page in
// front, enabled, and not covered by another control. What another process
// asks a control to do is held to this, as the user's own click is.
bool reachable(const QWidget *control);

} // namespace kitwork
