// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "app/error_display.h"

#include <QMessageBox>

namespace kitwork {

// Shows errors in a modal critical box, which holds the caller until it is dismissed; messages for
// the application error box first have their closing full stop settled.
QString errorBoxText(const QString &message)
{
    // Compared by character code: "Disk full" gains a full stop, while a final '.', '!' or ')'
    // stays as it is.
    if (!message.isEmpty() && message.back() > u'.')
        return message + u'.';
    return message;
}

void showErrorBox(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("ErrorBox"));
    box.exec();
}

void showApplicationError(QWidget *parent, const QString &message)
{
    showErrorBox(parent, QString::fromLatin1(appTitle), errorBoxText(message));
}

} // namespace kitwork
