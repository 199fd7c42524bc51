// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The extended numbers' values and arithmetic: exact conversions from the
// integer and IEEE formats, the four operations and the comparisons through
// MPFR in the x87 unit's exponent range, and the conversions out of the type.
// Reading and writing decimals are in extended_reading.cpp and
// extended_writing.cpp.

#include "platform/extended.h"

#include "platform/extended_mpfr.h"

#include <cstring>
#include <limits>

namespace kitwork {

namespace {

// MPFR's exponent range is a setting of its own, per thread (MPFR is built
// thread-safe, as Debian's and our Windows build are), and its default is
// far wider than the x87 unit's. Nothing else in the program uses MPFR, so
// the extended numbers set it once in each thread that computes with them
// and leave it: saving and restoring it around every operation was a fifth
// of a calculation's instructions.
thread_local bool t_x87RangeSet = false;

} // namespace

void useX87Range()
{
    if (!t_x87RangeSet) {
        mpfr_set_emin(x87::emin);
        mpfr_set_emax(x87::emax);
        t_x87RangeSet = true;
    }
}

using View = Extended::Access::View;

Extended::Extended(long long value)
{
    if (value == 0)
        return;
    const bool negative = value < 0;
    const std::uint64_t magnitude = negative ? 0 - std::uint64_t(value) : std::uint64_t(value);
    *this = Access::scaled(negative, magnitude, 0);
}

Extended::Extended(double value)
{
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value && std::numeric_limits<double>::is_iec559, "IEEE double");
    std::memcpy(&bits, &value, sizeof bits);
    const bool negative = (bits >> 63) != 0;
    const int biased = int((bits >> 52) & 0x7ff);
    const std::uint64_t fraction = bits & ((std::uint64_t(1) << 52) - 1);
    if (biased == 0x7ff) {
        *this = Access::special(fraction == 0 ? Kind::Inf : Kind::Nan, negative);
    } else if (biased == 0) {
        m_negative = negative;
        if (fraction != 0)
            *this = Access::scaled(negative, fraction, -1074);
    } else {
        *this = Access::regular(negative, (fraction | (std::uint64_t(1) << 52)) << 11, biased - 1022);
    }
}

Extended operator+(const Extended &a, const Extended &b)
{
    return Extended::Access::compute(mpfr_add, a, b);
}

Extended operator-(const Extended &a, const Extended &b)
{
    return Extended::Access::compute(mpfr_sub, a, b);
}

Extended operator*(const Extended &a, const Extended &b)
{
    return Extended::Access::compute(mpfr_mul, a, b);
}

Extended operator/(const Extended &a, const Extended &b)
{
    return Extended::Access::compute(mpfr_div, a, b);
}

Extended Extended::operator-() const
{
    Extended negated = *this;
    negated.m_negative = !m_negative;
    return negated;
}

bool operator==(const Extended &a, const Extended &b)
{
    View x(a);
    View y(b);
    return mpfr_equal_p(x.get(), y.get()) != 0;
}

bool operator<(const Extended &a, const Extended &b)
{
    View x(a);
    View y(b);
    return mpfr_less_p(x.get(), y.get()) != 0;
}

bool operator<=(const Extended &a, const Extended &b)
{
    View x(a);
    View y(b);
    return mpfr_lessequal_p(x.get(), y.get()) != 0;
}

float Extended::toFloat() const
{
    View x(*this);
    return mpfr_get_flt(x.get(), MPFR_RNDN);
}

Extended Extended::trunc() const
{
    if (m_kind != Kind::Regular || m_exponent >= 64)
        return *this;
    if (m_exponent <= 0)
        return Access::special(Kind::Zero, m_negative);
    const std::uint64_t fractionBits = ~std::uint64_t(0) >> m_exponent;
    return Access::regular(m_negative, m_significand & ~fractionBits, m_exponent);
}

std::int64_t Extended::truncToInt64() const
{
    if (m_kind != Kind::Regular || m_exponent <= 0)
        return 0;
    const std::uint64_t magnitude = m_exponent >= 64 ? m_significand : m_significand >> (64 - m_exponent);
    // -2^63 is the one magnitude beyond the positive range; the unsigned
    // negation wraps onto it.
    return m_negative ? std::int64_t(0 - magnitude) : std::int64_t(magnitude);
}

} // namespace kitwork
