// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The x87 unit's side of extended_x87_test: the program's arithmetic as it
// was written for the unit, in long double, and how a figure or an error
// of either side is compared and shown. x86 only.

#include "calc/defence_math.h"
#include "platform/errors.h"

#include "defence_chain.h"
#include "extended_printer.h"
#include "x87_unit.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

static_assert(KITWORK_TEST_X87, "the reference is the x87 unit");

namespace kitwork::test {

// Keeps the compiler from folding a reference operation at compile time, so
// that the unit itself computes it.
inline long double opaque(long double value)
{
    __asm__ __volatile__("" : "+m"(value));
    return value;
}

// Bit for bit, the sign of a zero included; any NaN matches any NaN.
inline bool same(const Extended &mine, long double unit)
{
    if (std::isnan(unit))
        return mine.isNan();
    return !mine.isNan() && x87Significand(mine) == significandOf(unit) &&
           x87SignAndExponent(mine) == signAndExponentOf(unit);
}

inline bool sameFloat(float a, float b)
{
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

inline bool sameDouble(double a, double b)
{
    return std::isnan(a) ? std::isnan(b) : std::memcmp(&a, &b, sizeof a) == 0;
}

inline std::string show(long double value)
{
    char text[80];
    std::snprintf(text, sizeof text, "%.21Lg [%04x:%016llx]", value, unsigned(signAndExponentOf(value)),
                  static_cast<unsigned long long>(significandOf(value)));
    return text;
}

inline std::string show(const Extended &value)
{
    std::ostringstream out;
    PrintTo(value, &out);
    return out.str();
}

// An outcome that is either a figure or the message of the error raised.
template <typename T> struct Outcome {
    std::optional<T> value;
    std::string error;
    bool operator==(const Outcome &other) const { return value == other.value && error == other.error; }
};

template <typename T> Outcome<T> outcomeOf(const std::function<T()> &compute)
{
    Outcome<T> outcome;
    try {
        outcome.value = compute();
    } catch (const KitError &error) {
        outcome.error = error.message().toStdString();
    }
    return outcome;
}

template <typename T> std::string show(const Outcome<T> &outcome)
{
    if (!outcome.value)
        return "error \"" + outcome.error + "\"";
    std::ostringstream out;
    out << *outcome.value;
    return out.str();
}

// The program's arithmetic as it was written for the x87 unit, the
// reference for every chain.
namespace reference {

[[noreturn]] inline void fail(const char *message)
{
    throw MathError(QString::fromLatin1(message));
}

inline long double checkedDivide(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        fail(msg::floatInvalid);
    if (b == 0)
        fail(a == 0 ? msg::floatInvalid : msg::floatDivByZero);
    const long double q = opaque(a) / opaque(b);
    if (std::isinf(q))
        fail(msg::floatOverflow);
    return q;
}

inline float toSingle(long double value)
{
    if (std::isnan(value))
        fail(msg::floatInvalid);
    const float f = static_cast<float>(opaque(value));
    if (std::isinf(f))
        fail(msg::floatOverflow);
    return f;
}

qint64 truncToInt64(long double value)
{
    constexpr long double limit = 9223372036854775808.0L;
    if (std::isnan(value) || value >= limit || value < -limit)
        fail(msg::floatInvalid);
    return static_cast<qint64>(opaque(value));
}

qint32 truncToInt32(long double value)
{
    if (!(value > -2147483649.0L && value < 2147483648.0L))
        fail(msg::intOverflow);
    return static_cast<qint32>(opaque(value));
}

inline float guardFactor(float guardPercent)
{
    long double x = static_cast<long double>(opaque(guardPercent)) * 3;
    x *= static_cast<long double>(0.01);
    x += 1;
    return reference::toSingle(x);
}

inline float strongholdsFactor(float strongholdPercent)
{
    const long double x = static_cast<long double>(opaque(strongholdPercent)) * 3 + 100;
    return reference::toSingle(reference::checkedDivide(100, x));
}

inline long double defenceProduct(qint32 base, const Factors &factors)
{
    return test::defenceChain(opaque(base), factors);
}

inline qint32 applyProtection(qint32 defence)
{
    return reference::truncToInt32(static_cast<long double>(opaque(defence)) * static_cast<long double>(1.1));
}

inline qint32 totalDefence(qint32 base, float guardPercent, float strongholdPercent, const Switches &switches)
{
    Factors f = factorsFor(0, 0, switches); // the constant factors
    f.guard = reference::guardFactor(capPercent(guardPercent));
    f.strongholds = reference::strongholdsFactor(capPercent(strongholdPercent));
    const qint32 d = reference::truncToInt32(reference::defenceProduct(base, f));
    return switches.protect ? reference::applyProtection(d) : d;
}

// Reading as the program did with the C library: nothing but the number,
// no range error, a finite value.
inline std::optional<long double> readDecimal(const std::string &text)
{
    char *end = nullptr;
    errno = 0;
    const long double value = std::strtold(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "%.15Lg" with the exponent written "1.5E20", "1E-7".
inline std::string formatGeneral(long double value)
{
    if (value == 0)
        return "0";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15Lg", value);
    std::string text = buffer;
    const std::size_t e = text.find('e');
    if (e != std::string::npos) {
        std::string exponent = text.substr(e + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, 1);
        while (exponent.size() > 1 && exponent[0] == '0')
            exponent.erase(0, 1);
        text = text.substr(0, e) + 'E' + (negative ? "-" : "") + exponent;
    }
    return text;
}

inline std::string truncatedText(long double value)
{
    const long double whole = std::trunc(value);
    if (whole == 0)
        return "0";
    std::vector<char> buffer(5000);
    std::snprintf(buffer.data(), buffer.size(), "%.0Lf", whole);
    return buffer.data();
}

} // namespace reference

} // namespace kitwork::test
