// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The main of every GUI test program: an offscreen application (unless a
// platform is chosen) with the watcher that closes stray message boxes, and
// a screen reader's ear on what the window tells assistive tools.

#include "gui/gui_test_support.h"

#include <QApplication>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    kitwork::test::installBoxWatcher();
    // The window is tested as a screen reader meets it: what Qt tells goes
    // through the program's event layer, as it does for a real one.
    kitwork::test::listenAsAScreenReader();
    return RUN_ALL_TESTS();
}
