// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/application.h"

#include "app/Unit1.h"
#include "app/error_display.h"
#include "platform/errors.h"

#include <QApplication>

namespace kitwork {

int runProgram(int &argc, char **argv)
{
    QApplication application(argc, argv);
    try {
        QApplication::setApplicationName(QString::fromLatin1(appTitle));
        QApplication::setDesktopFileName(QStringLiteral("example.vestaran.Kitwork"));
        TForm1 Form1;
        Form1.show();
        QApplication::exec();
    } catch (const KitError &error) {
        showApplicationError(nullptr, error.message());
    }
    return 0;
}

} // namespace kitwork
