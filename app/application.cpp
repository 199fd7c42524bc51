// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/application.h"

#include "app/Unit1.h"
#include "app/error_display.h"
#include "platform/errors.h"

#include <QApplication>

namespace kitwork {

int showingStartErrors(const std::function<void()> &start)
{
    try {
        start();
    } catch (const KitError &error) {
        // The box is all the report there is: the program has always ended
        // with 0 after it, and scripts that start it may rely on that.
        showApplicationError(nullptr, error.message());
    }
    return 0;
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
