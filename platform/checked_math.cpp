// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/checked_math.h"

#include "platform/errors.h"

#include <cmath>
#include <limits>

namespace kitwork {

namespace {

// Turns arithmetic faults into a thrown MathError, raised here for the checks below. The
// floating-point functions test operands or the rounded result, while the integer ones compute in
// 64 bits and let narrowToInt32 judge the range.
[[noreturn]] void fail(const char *message)
{
    throw MathError(QString::fromLatin1(message));
}

} // namespace

Extended checkedDivide(const Extended &a, const Extended &b)
{
    if (a.isNan() || b.isNan())
        fail(msg::floatInvalid);
    if (b.isZero())
        fail(a.isZero() ? msg::floatInvalid : msg::floatDivByZero);
    const Extended q = a / b;
    if (q.isInf())
        fail(msg::floatOverflow);
    return q;
}

float toSingle(const Extended &value)
{
    if (value.isNan())
        fail(msg::floatInvalid);
    // Tested after rounding, since a finite extended value such as 1e39 becomes infinite only
    // here.
    const float f = value.toFloat();
    if (std::isinf(f))
        fail(msg::floatOverflow);
    return f;
}

qint64 truncToInt64(const Extended &value)
{
    // 2^63 is exact, so the bounds test is exact too.
    const Extended limit(9223372036854775808.0);
    // The bounds differ because -2^63 fits and 2^63 does not.
    if (value.isNan() || value >= limit || value < -limit)
        fail(msg::floatInvalid);
    return value.truncToInt64();
}

qint32 intDivide(qint32 a, qint32 b)
{
    if (b == 0)
        fail(msg::intDivByZero);
    // Widening first makes -2147483648 / -1 give 2147483648, which narrowing reports as overflow.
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
