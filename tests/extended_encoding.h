// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The program's extended values as the x87 unit's 80-bit encoding and back,
// exactly, and rounded once to double: what the tests compare with the unit
// and how they write expected values, as bit patterns. The program itself
// never needs any of it.

#include "platform/extended.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace kitwork {

struct Extended::Encoding {
    // The biased x87 exponent of a normal value is the type's exponent
    // (of a significand in [1/2, 1)) plus this.
    static constexpr std::int32_t bias = 16382;
    static constexpr std::int32_t smallestNormalExponent = -16381;
    static constexpr std::uint64_t integerBit = std::uint64_t(1) << 63;

    static Extended make(Kind kind, bool negative, std::uint64_t significand = 0, std::int32_t exponent = 0)
    {
        Extended value;
        value.m_kind = kind;
        value.m_negative = negative;
        value.m_significand = significand;
        value.m_exponent = exponent;
        return value;
    }

    static Extended fromX87Bits(std::uint64_t significand, std::uint16_t signAndExponent)
    {
        const bool negative = (signAndExponent & 0x8000) != 0;
        const int biased = signAndExponent & 0x7fff;
        if (biased == 0x7fff) {
            // Without the integer bit both are invalid encodings, which the
            // unit treats as NaNs.
            return make(significand == integerBit ? Kind::Inf : Kind::Nan, negative);
        }
        if (biased == 0) {
            if (significand == 0)
                return make(Kind::Zero, negative);
            // Subnormal (or a pseudo-denormal, with the integer bit set,
            // which the unit reads at the same value).
            int zeros = 0;
            while (!(significand & integerBit)) {
                significand <<= 1;
                ++zeros;
            }
            return make(Kind::Regular, negative, significand, smallestNormalExponent - zeros);
        }
        if (!(significand & integerBit))
            return make(Kind::Nan, negative); // an unnormal
        return make(Kind::Regular, negative, significand, biased - bias);
    }

    static std::uint64_t x87Significand(const Extended &value)
    {
        switch (value.m_kind) {
        case Kind::Zero:
            return 0;
        case Kind::Inf:
            return integerBit;
        case Kind::Nan:
            return std::uint64_t(3) << 62; // the unit's own "indefinite"
        case Kind::Regular:
            break;
        }
        if (value.m_exponent >= smallestNormalExponent)
            return value.m_significand;
        return value.m_significand >> (smallestNormalExponent - value.m_exponent);
    }

    static std::uint16_t x87SignAndExponent(const Extended &value)
    {
        const std::uint16_t sign = value.m_negative || value.m_kind == Kind::Nan ? 0x8000 : 0;
        switch (value.m_kind) {
        case Kind::Zero:
            return sign;
        case Kind::Inf:
        case Kind::Nan:
            return sign | 0x7fff;
        case Kind::Regular:
            break;
        }
        if (value.m_exponent >= smallestNormalExponent)
            return std::uint16_t(sign | (value.m_exponent + bias));
        return sign;
    }

    // Rounded to nearest, ties to even, as the unit converts to double.
    static double toDouble(const Extended &value)
    {
        const double sign = value.m_negative ? -1.0 : 1.0;
        switch (value.m_kind) {
        case Kind::Zero:
            return sign * 0.0;
        case Kind::Inf:
            return sign * std::numeric_limits<double>::infinity();
        case Kind::Nan:
            return std::numeric_limits<double>::quiet_NaN();
        case Kind::Regular:
            break;
        }
        // The value is significand x 2^(exponent - 64); a double keeps its
        // bits from 2^(exponent - 53) up, and none below 2^-1074.
        const std::int32_t quantum = std::max(value.m_exponent - 53, -1074);
        const std::int32_t dropped = quantum - (value.m_exponent - 64);
        if (dropped > 64)
            return sign * 0.0; // below half the smallest subnormal
        std::uint64_t kept = dropped == 64 ? 0 : value.m_significand >> dropped;
        const std::uint64_t rest =
            dropped == 64 ? value.m_significand : value.m_significand & ((std::uint64_t(1) << dropped) - 1);
        const std::uint64_t half = std::uint64_t(1) << (dropped - 1);
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
        // At most 2^53 times a power of two: exact, or infinite beyond the range.
        return sign * std::ldexp(static_cast<double>(kept), quantum);
    }
};

namespace test {

// The x87 80-bit encoding: the 64-bit significand with its explicit integer
// bit, and the sign bit above the 15-bit biased exponent, as failure
// messages show them ("3ffb:cccccccccccccccd" is 0.1).
inline Extended fromX87Bits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    return Extended::Encoding::fromX87Bits(significand, signAndExponent);
}

inline std::uint64_t x87Significand(const Extended &value)
{
    return Extended::Encoding::x87Significand(value);
}

inline std::uint16_t x87SignAndExponent(const Extended &value)
{
    return Extended::Encoding::x87SignAndExponent(value);
}

inline double toDouble(const Extended &value)
{
    return Extended::Encoding::toDouble(value);
}

} // namespace test
} // namespace kitwork
