// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/numbers.h"

#include "platform/errors.h"

#include <QLocale>

#include <limits>
#include <string_view>

namespace kitwork {

namespace {

// Turns user text into 32-bit, 64-bit and extended numbers, and extended numbers back into text.
// Both digit loops gather a negative total, because the negative range reaches one further than
// the positive. The throwing integer forms wrap a reader that reports failure or saturates
// instead, and real numbers go through Extended both ways, with the locale's separator filled in
// when the caller gives none.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isCSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\v' || c == u'\f' || c == u'\r';
}

} // namespace

bool tryStrToInt(QStringView text, qint32 &value)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    // Blanks or a sign alone would otherwise pass as 0.
    if (i == text.size())
        return false;
    // Accumulate as a negative number so that the most negative value fits.
    qint64 acc = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return false;
        acc = acc * 10 - (text[i].unicode() - u'0');
        // Checking after each digit also keeps acc far inside 64 bits, however long the text.
        // "2147483648" passes here and is refused only once negated below.
        if (acc < qint64(std::numeric_limits<qint32>::min()))
            return false;
    }
    if (!negative) {
        acc = -acc;
        if (acc > std::numeric_limits<qint32>::max())
            return false;
    }
    // Set only on success, so a failed call leaves the caller's variable as it was.
    value = qint32(acc);
    return true;
}

qint32 strToInt(const QString &text)
{
    qint32 value = 0;
    if (!tryStrToInt(text, value))
        throw invalidInteger(text);
    return value;
}

qint64 readLeadingNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && isCSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr qint64 lowest = std::numeric_limits<qint64>::min();
    qint64 acc = 0;
    for (; i < text.size() && isAsciiDigit(text[i]); ++i) {
        const int digit = text[i].unicode() - u'0';
        // Division truncates toward zero, so lowest % 10 is -8: after 922337203685477580 a digit 8
        // still fits and a 9 saturates. Once at lowest, acc is below the quotient and further
        // digits keep it there.
        const bool overflows = acc < lowest / 10 || (acc == lowest / 10 && -digit < lowest % 10);
        acc = overflows ? lowest : acc * 10 - digit;
    }
    if (negative)
        return acc;
    // lowest has no positive counterpart, so negating it would overflow.
    return acc == lowest ? std::numeric_limits<qint64>::max() : -acc;
}

qint32 readLeadingInt32(QStringView text, const QString &shownText)
{
    const qint64 value = readLeadingNumber(text);
    // A saturated figure also lies outside 32 bits, so overlong digits are caught here too.
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw invalidInteger(shownText);
    return qint32(value);
}

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

Extended strToReal(QStringView text, QChar decimalSeparator)
{
    // Blanks around the number are the framework's; the number itself is
    // the extended reader's.
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first] == u' ')
        ++first;
    // Text of blanks alone ends as an empty number, which the reader refuses as having no digit.
    while (end > first && text[end - 1] == u' ')
        --end;
    const QStringView number = text.mid(first, end - first);
    Extended value;
    if (Extended::fromDecimal(std::u16string_view(number.utf16(), std::size_t(number.size())),
                              decimalSeparator.unicode(), value) != Extended::ReadResult::Ok)
        throw ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return value;
}

Extended strToReal(QStringView text)
{
    return strToReal(text, localeDecimalSeparator());
}

QString formatGeneral(const Extended &value, QChar decimalSeparator)
{
    if (value.isNan())
        return QStringLiteral("NAN");
    if (value.isInf())
        return value.isNegative() ? QStringLiteral("-INF") : QStringLiteral("INF");
    // Drops the sign of a negative zero, which generalText would write as "-0".
    if (value.isZero())
        return QStringLiteral("0");
    // "%.15g" with the exponent as "1.5E20", "1E-7", and the separator from
    // the one place reading takes it from.
    QString text = QString::fromStdString(value.generalText(15));
    // The text holds at most one '.', so only the decimal point changes.
    text.replace(u'.', decimalSeparator);
    return text;
}

QString formatGeneral(const Extended &value)
{
    return formatGeneral(value, localeDecimalSeparator());
}

} // namespace kitwork
