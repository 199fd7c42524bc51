// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "app/window/error_display.h"
#include "platform/errors.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

class QWidget;

namespace kitwork {

// Runs one user action. An error ends the action where it was raised, keeps
// whatever it had changed, and is shown in the application's error box; no
// exception ever reaches Qt's event loop.
template <typename Handler> void runGuarded(QWidget *owner, Handler &&handler)
{
    try {
        handler();
    } catch (const KitError &error) {
        showApplicationError(owner, error.message());
    } catch (const std::exception &error) {
        showApplicationError(owner, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        showApplicationError(owner, QCoreApplication::translate("kitwork", "Unexpected error"));
    }
}

} // namespace kitwork
