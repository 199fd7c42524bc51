// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <functional>

namespace kitwork {

// The program from start to end: the application object, the main window,
// the message loop.
int runProgram(int &argc, char **argv);

// Runs the program's start and message loop and gives the program's exit
// status, 0 either way: an error of the program's own is shown in the
// application's error box and ends the program; any other exception passes
// on.
int showingStartErrors(const std::function<void()> &start);

} // namespace kitwork
