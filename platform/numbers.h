// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "platform/extended.h"

#include <QChar>
#include <QString>
#include <QStringView>
#include <QtGlobal>

namespace kitwork {

// Strict integer conversion of typed numbers and short report values:
// leading blanks, an optional sign, decimal digits and nothing else, within
// the signed 32-bit range. Anything else, the empty text included, throws
// ConvertError "'<text>' is not a valid integer value".
qint32 strToInt(const QString &text);
bool tryStrToInt(QStringView text, qint32 &value);

// Reads a figure out of pasted text the way atol does: white space skipped,
// an optional sign, decimal digits up to the first other character; no
// digits give 0. Never fails: a figure beyond the 64-bit range saturates, so
// callers can tell a too-large figure from a small one.
qint64 readLeadingNumber(QStringView text);

// readLeadingNumber for a figure that must fit 32 bits: one beyond them throws
// ConvertError "'<shownText>' is not a valid integer value", naming the text
// the user gave (the whole line, say, rather than the digits read from it).
qint32 readLeadingInt32(QStringView text, const QString &shownText);

// Real-number conversion: optional blanks, an optional sign, digits with the
// given decimal separator, an optional exponent, optional trailing blanks.
// Throws ConvertError for any other text and for a non-zero value that is no
// normal extended value. Rounded correctly, whatever the number of digits.
Extended strToReal(QStringView text, QChar decimalSeparator);
// The same with the decimal separator of the user's locale.
Extended strToReal(QStringView text);
QChar localeDecimalSeparator();

// General number format: up to 15 significant digits, no thousands
// separators, the given decimal separator; whole numbers print as their
// digits alone; very large or small values in exponent form ("1E20").
QString formatGeneral(const Extended &value, QChar decimalSeparator);
QString formatGeneral(const Extended &value);

} // namespace kitwork
