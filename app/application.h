// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <functional>

namespace kitwork {

// The program from start to end: the application object, the main window,
// the message loop.
int runProgram(int &argc, char **argv);

// Runs the program's start and message loop. An error of the program's own
// is shown in the application's error box and ends it with EXIT_FAILURE;
// any other exception passes on. EXIT_SUCCESS when the loop ended normally.
int showingStartErrors(const std::function<void()> &start);

} // namespace kitwork
