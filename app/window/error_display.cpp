// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/window/error_display.h"

#include "app/window/app_title.h"

#include <QMessageBox>

namespace kitwork {

QString errorBoxText(const QString &message)
{
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(QWidget *parent, const QString &title, const QString &text)
{
#ifdef __EMSCRIPTEN__
    // A browser page cannot wait inside a handler for the box to close (the
    // program would have to be built for that, at a third more size): the
    // box opens as a modal window and the handler goes on at once. What a
    // handler writes after its box (the calculator's figures after
    // "Convertion Error") is then on the page while the box is open instead
    // of after OK: the page ends the same.
    auto *box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box->setObjectName(QStringLiteral("ErrorBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
    // Qt 6.4's browser platform puts the page's window back over a new
    // dialog, so the box is raised; and when it closes, nothing is active
    // and keys go nowhere, so the window it covered is made active again,
    // which gives the focus back to the control it was in.
    box->raise();
    box->activateWindow();
    if (QWidget *window = parent ? parent->window() : nullptr)
        QObject::connect(box, &QDialog::finished, window, [window] { window->activateWindow(); });
#else
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
#endif
}

void showApplicationError(QWidget *parent, const QString &message)
{
    showErrorBox(parent, QString::fromLatin1(appTitle), errorBoxText(message));
}

} // namespace kitwork
