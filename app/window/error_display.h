// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QString>

class QWidget;

namespace kitwork {

// The message as the error box shows it: a full stop is added when the last
// character sorts above "." (a letter or digit, say).
QString errorBoxText(const QString &message);

// A modal box with the error icon and an OK button.
void showErrorBox(QWidget *parent, const QString &title, const QString &text);

// The application's error display: the program's title and the message
// with its full stop.
void showApplicationError(QWidget *parent, const QString &message);

} // namespace kitwork
