// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/checked_math.h"

#include "platform/errors.h"
#include "platform/x87_precision.h"

#include <cmath>
#include <limits>

namespace kitwork {

namespace {

[[noreturn]] void fail(const char *message)
{
    throw MathError(QString::fromLatin1(message));
}

} // namespace

long double checkedDivide(long double a, long double b)
{
    ExtendedPrecision precision;
    if (std::isnan(a) || std::isnan(b))
        fail(msg::floatInvalid);
    if (b == 0)
        fail(a == 0 ? msg::floatInvalid : msg::floatDivByZero);
    const long double q = a / b;
    if (std::isinf(q))
        fail(msg::floatOverflow);
    return q;
}

float toSingle(long double value)
{
    if (std::isnan(value))
        fail(msg::floatInvalid);
    const float f = static_cast<float>(value);
    if (std::isinf(f))
        fail(msg::floatOverflow);
    return f;
}

qint64 truncToInt64(long double value)
{
    // 2^63 is exact in long double, so the bounds test is exact too.
    constexpr long double limit = 9223372036854775808.0L;
    if (std::isnan(value) || value >= limit || value < -limit)
        fail(msg::floatInvalid);
    return static_cast<qint64>(value);
}

qint32 intDivide(qint32 a, qint32 b)
{
    if (b == 0)
        fail(msg::intDivByZero);
    return narrowToInt32(qint64(a) / b);
}

qint32 checkedAdd(qint32 a, qint32 b)
{
    return narrowToInt32(qint64(a) + b);
}

qint32 checkedMultiply(qint32 a, qint32 b)
{
    return narrowToInt32(qint64(a) * b);
}

qint32 narrowToInt32(qint64 value)
{
    if (value < std::numeric_limits<qint32>::min() || value > std::numeric_limits<qint32>::max())
        fail(msg::intOverflow);
    return qint32(value);
}

} // namespace kitwork
