// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/application.h"

#include "app/window/Unit1.h"
#include "app/window/app_title.h"
#include "app/window/error_display.h"
#include "platform/errors.h"

#include <QApplication>

#ifdef __EMSCRIPTEN__
#include "app/browser/browser_page.h"
#include "app/controls/widgets.h"
#endif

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

#ifdef __EMSCRIPTEN__
// In a page the program runs on the browser's events after main has ended:
// Qt's exec() leaves main at once, by a JavaScript exception that also
// gives back main's stack. So nothing the program keeps may live there; the
// application, its arguments and the window live as long as the page.
int runProgram(int &argc, char **argv)
{
    static int pageArgc = argc;
    new QApplication(pageArgc, argv);
    return showingStartErrors([] {
        QApplication::setApplicationName(QString::fromLatin1(appTitle));
        loadPageFonts();
        bridgeToPage();
        auto *Form1 = new TForm1;
        // Qt's own copy in the browser fails without a word where the
        // browser refuses it; the page tells the user instead.
        for (Memo *memo : Form1->findChildren<Memo *>())
            QObject::connect(memo, &Memo::copiedToClipboard, memo, copyForPage);
        fitToPage(Form1);
        takePageInput(Form1);
        Form1->show();
    });
}
#else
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
#endif

} // namespace kitwork
