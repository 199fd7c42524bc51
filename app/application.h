// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

namespace kitwork {

// The program from start to end: the application object, the main window,
// the message loop.
int runProgram(int &argc, char **argv);

} // namespace kitwork
