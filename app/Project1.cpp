// The entry point: the application, its one window, the message loop.

#include "app/Unit1.h"
#include "app/error_display.h"
#include "platform/errors.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    try {
        QApplication::setApplicationName(QString::fromLatin1(kitwork::appTitle));
        QApplication::setApplicationDisplayName(QString::fromLatin1(kitwork::appTitle));
        QApplication::setDesktopFileName(QStringLiteral("kitwork"));
        kitwork::TForm1 Form1;
        Form1.show();
        application.exec();
    } catch (const kitwork::KitError &error) {
        kitwork::showApplicationError(nullptr, error.message());
    }
    return 0;
}
