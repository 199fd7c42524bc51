// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/errors.h"

namespace kitwork {

KitError::KitError(QString message) : m_message(std::move(message)), m_utf8(m_message.toStdString()) {}

RangeError::RangeError() : KitError(QString::fromLatin1(msg::rangeCheck)) {}

ConvertError invalidInteger(const QString &text)
{
    return ConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

} // namespace kitwork
