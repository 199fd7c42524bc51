// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

namespace kitwork {

// The program's name as the user sees it: the window's title, the error
// boxes' title, the application's name on the desktop.
inline constexpr const char *appTitle = "Vestaran Kitwork";

} // namespace kitwork
