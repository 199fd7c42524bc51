// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Texts in failure messages as text, not as arrays of 2-byte objects.

#include <QString>
#include <QStringList>

#include <ostream>

inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList &lines, std::ostream *out)
{
    *out << '{';
    for (qsizetype n = 0; n < lines.size(); ++n)
        *out << (n ? ", " : "") << '"' << lines[n].toStdString() << '"';
    *out << '}';
}
