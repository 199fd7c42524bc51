// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The random cases of extended_x87_test: x87 encodings across the whole
// range, the values the program meets, switches and decimal texts. x86 only.

#include "calc/defence_math.h"

#include "x87_unit.h"

#include <qglobal.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace kitwork::test {

class Values {
public:
    explicit Values(std::uint64_t seed) : m_random(seed) {}

    std::uint64_t bits() { return m_random(); }
    int below(int n) { return int(m_random() % std::uint64_t(n)); }
    bool coin() { return (m_random() & 1) != 0; }

    // Any x87 encoding the unit produces itself, across the whole range:
    // normal numbers, subnormals, zeros, infinities and NaNs.
    long double pattern(int biasedExponent = -1)
    {
        const int e = biasedExponent >= 0 ? biasedExponent : below(0x8000);
        std::uint64_t significand = bits();
        if (e == 0) {
            significand >>= below(65) == 0 ? 64 - 1 : 1 + below(63); // now and then a zero
            if (below(64) == 0)
                significand = 0;
        } else if (e == 0x7fff) {
            significand = coin() ? std::uint64_t(1) << 63 : significand | (std::uint64_t(3) << 62);
        } else {
            significand |= std::uint64_t(1) << 63;
            // Now and then few significant bits, where ties and exact results live.
            if (below(4) == 0)
                significand &= ~std::uint64_t(0) << below(64);
        }
        return fromBits(significand, std::uint16_t((coin() ? 0x8000 : 0) | e));
    }

    // A second operand near the first one's size, so that sums cancel and
    // quotients stay in range.
    long double patternNear(long double a)
    {
        const int e = signAndExponentOf(a) & 0x7fff;
        const int near = std::min(0x7ffe, std::max(0, e + below(141) - 70));
        return pattern(near);
    }

    float percent()
    {
        switch (below(4)) {
        case 0:
            return float(below(11));
        case 1:
            return float(below(2001) - 1000) / 100.0f;
        case 2:
            return float(below(101)) / 4.0f;
        default:
            return std::ldexp(float(below(1 << 24)), below(40) - 30) * (coin() ? 1 : -1);
        }
    }

    qint32 count()
    {
        switch (below(5)) {
        case 0:
            return below(100);
        case 1:
            return below(100000);
        case 2:
            return below(1 << 30) * (coin() ? 1 : -1);
        case 3:
            return qint32(bits());
        default:
            return 2147483647 - below(1000);
        }
    }

    // The values the program meets: counts, percentages, factors, the
    // products between them, kingdom totals and their quotients.
    long double programValue()
    {
        switch (below(8)) {
        case 0:
            return count();
        case 1:
            return percent();
        case 2:
            return static_cast<long double>(percent()) * 3 * static_cast<long double>(0.01) + 1;
        case 3:
            return static_cast<long double>(count()) * 1.14999997615814208984375L *
                   0.769230782985687255859375L;
        case 4:
            return float(below(10000000)) / float(1 + below(25));
        case 5:
            return static_cast<long double>(float(below(1 << 24))) / (1 + below(100000));
        case 6:
            return static_cast<long double>(count()) * static_cast<long double>(1.1);
        default:
            return std::ldexp(static_cast<long double>(bits() | 1), below(120) - 60) * (coin() ? 1 : -1);
        }
    }

    Switches switches()
    {
        Switches s;
        s.random = coin();
        s.protect = coin();
        s.raze = coin();
        s.oppRegent = coin();
        s.youRegent = coin();
        s.oppRelation = below(5) - 1;
        s.youRelation = below(5) - 1;
        return s;
    }

    std::string decimal()
    {
        std::string text = coin() ? "-" : "";
        if (coin()) {
            // A figure typed into the calculator.
            text += std::to_string(below(1000));
            if (coin())
                text += '.' + std::to_string(below(1000));
            return text;
        }
        const int digits = 1 + below(40);
        const int point = below(digits + 1);
        for (int i = 0; i < digits; ++i) {
            if (i == point)
                text += '.';
            text += char('0' + below(10));
        }
        if (point == digits && coin())
            text += '.';
        const int exponent = below(3) == 0 ? below(9901) - 4960 : below(81) - 40;
        if (coin() || exponent < -30 || exponent > 30)
            text += (coin() ? "e" : "E") + std::to_string(exponent);
        return text;
    }

private:
    std::mt19937_64 m_random;
};

} // namespace kitwork::test
