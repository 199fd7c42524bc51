// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The real program, closing its window as soon as it has been shown.

#include "app/Unit1.h"
#include "app/application.h"

int main(int argc, char *argv[])
{
    return kitwork::runProgram(argc, argv, [](kitwork::TForm1 &form) { form.close(); });
}
