// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The real program, quitting once its window's first frame is painted
// (first_frame.cpp).

#include "app/application.h"

int main(int argc, char *argv[])
{
    return kitwork::runProgram(argc, argv);
}
