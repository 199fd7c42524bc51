// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/application.h"

#include "app/Unit1.h"
#include "app/error_display.h"
#include "platform/errors.h"

#include <QApplication>

#include <cstdlib>

namespace kitwork {

int showingStartErrors(const std::function<void()> &start)
{
    try {
        start();
    } catch (const KitError &error) {
        showApplicationError(nullptr, error.message());
        // The box told the user; the caller (a desktop session, a script)
        // learns it from the status, which must not read as success.
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

int runProgram(int &argc, char **argv)
{
    QApplication application(argc, argv);
    return showingStartErrors([&] {
        QApplication::setApplicationName(QString::fromLatin1(appTitle));
        QApplication::setDesktopFileName(QStringLiteral("example.vestaran.Kitwork"));
        TForm1 Form1;
        Form1.show();
        QApplication::exec();
    });
}

} // namespace kitwork
