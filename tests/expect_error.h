// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// "This call raises this error with this message", for EXPECT_TRUE and
// ASSERT_TRUE: the failure names what happened instead.

#include "platform/errors.h"
#include "qt_printers.h"

#include <QString>

#include <gtest/gtest.h>

#include <exception>
#include <utility>

namespace kitwork::test {

template <typename Error, typename Call>::testing::AssertionResult raises(Call &&call, const QString &message)
{
    try {
        call();
    } catch (const Error &error) {
        if (error.message() == message)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "raised \"" << error.message().toStdString()
                                             << "\" instead of \"" << message.toStdString() << "\"";
    } catch (const std::exception &error) {
        return ::testing::AssertionFailure() << "raised another error: " << error.what();
    }
    return ::testing::AssertionFailure() << "raised nothing; expected \"" << message.toStdString() << "\"";
}

template <typename Error, typename Call>::testing::AssertionResult raises(Call &&call, const char *message)
{
    return raises<Error>(std::forward<Call>(call), QString::fromUtf8(message));
}

} // namespace kitwork::test
