// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/numbers.h"

#include "platform/errors.h"
#include "platform/x87_precision.h"

#include <QLocale>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace kitwork {

namespace {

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
    if (i == text.size())
        return false;
    // Accumulate as a negative number so that the most negative value fits.
    qint64 acc = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            return false;
        acc = acc * 10 - (text[i].unicode() - u'0');
        if (acc < qint64(std::numeric_limits<qint32>::min()))
            return false;
    }
    if (!negative) {
        acc = -acc;
        if (acc > std::numeric_limits<qint32>::max())
            return false;
    }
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
        const bool overflows = acc < lowest / 10 || (acc == lowest / 10 && -digit < lowest % 10);
        acc = overflows ? lowest : acc * 10 - digit;
    }
    if (negative)
        return acc;
    return acc == lowest ? std::numeric_limits<qint64>::max() : -acc;
}

qint32 readLeadingInt32(QStringView text, const QString &shownText)
{
    const qint64 value = readLeadingNumber(text);
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        throw invalidInteger(shownText);
    return qint32(value);
}

QChar localeDecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

namespace {

// Reads "-1.5e3" into the nearest extended-precision value; false for text
// that is not such a number and for a value beyond the format's range.
bool readPlainLongDouble(const std::string &plain, long double &value)
{
#ifdef _WIN32
    // MinGW's C++ library reads long double through double, rounding twice;
    // its C library's strtold reads all 64 bits. strtold reads the C
    // library's decimal point, whatever that is here.
    std::string local = plain;
    std::replace(local.begin(), local.end(), '.', *std::localeconv()->decimal_point);
    char *end = nullptr;
    errno = 0;
    value = std::strtold(local.c_str(), &end);
    return errno != ERANGE && end == local.c_str() + local.size();
#else
    const auto [end, ec] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return ec == std::errc() && end == plain.data() + plain.size();
#endif
}

} // namespace

long double strToReal(QStringView text, QChar decimalSeparator)
{
    ExtendedPrecision precision;
    const auto fail = [&]() {
        return ConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    };
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    std::string plain;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            plain += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < n && isAsciiDigit(text[i]); ++i, ++mantissaDigits)
        plain += char(text[i].unicode());
    if (i < n && text[i] == decimalSeparator) {
        plain += '.';
        for (++i; i < n && isAsciiDigit(text[i]); ++i, ++mantissaDigits)
            plain += char(text[i].unicode());
    }
    if (mantissaDigits == 0)
        throw fail();
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        plain += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            plain += char(text[i++].unicode());
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(text[i]); ++i, ++exponentDigits)
            plain += char(text[i].unicode());
        if (exponentDigits == 0)
            throw fail();
    }
    while (i < n && text[i] == u' ')
        ++i;
    if (i != n)
        throw fail();

    long double value = 0;
    if (!readPlainLongDouble(plain, value) || !std::isfinite(value))
        throw fail();
    return value;
}

long double strToReal(QStringView text)
{
    return strToReal(text, localeDecimalSeparator());
}

QString formatGeneral(long double value, QChar decimalSeparator)
{
    ExtendedPrecision precision;
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    if (value == 0)
        return QStringLiteral("0");
    // std::to_chars writes the "%.15Lg" form, and the separator must come
    // from the one place reading takes it from, whatever the C library's
    // global locale says (QApplication sets that locale from the
    // environment). Linux's C++ library always writes a point; MinGW's
    // formats long double through the C library, with its locale's point,
    // which is taken back to a point first.
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const char cPoint = *std::localeconv()->decimal_point;
    if (cPoint != '.')
        std::replace(buffer, written.ptr, cPoint, '.');
    QString text = QString::fromLatin1(buffer, written.ptr - buffer);
    const qsizetype e = text.indexOf(u'e');
    if (e >= 0) {
        // "1.5e+20" becomes "1.5E20", "1e-07" becomes "1E-7".
        QString exponent = text.mid(e + 1);
        const bool negative = exponent.startsWith(u'-');
        exponent.remove(0, 1);
        while (exponent.size() > 1 && exponent.front() == u'0')
            exponent.remove(0, 1);
        text = text.left(e) + u'E' + (negative ? QStringLiteral("-") : QString()) + exponent;
    }
    text.replace(u'.', decimalSeparator);
    return text;
}

QString formatGeneral(long double value)
{
    return formatGeneral(value, localeDecimalSeparator());
}

} // namespace kitwork
