// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Writing extended values as decimals: the general format's significant
// digits and a whole number's every digit, both rounded by MPFR.

#include "platform/extended.h"

#include "platform/extended_mpfr.h"

#include <algorithm>
#include <cstring>

namespace kitwork {

using View = Extended::Access::View;

std::string Extended::generalText(int digitCount) const
{
    if (m_kind == Kind::Zero)
        return m_negative ? "-0" : "0";
    View x(*this);
    std::string buffer(std::size_t(digitCount) + 2, '\0');
    mpfr_exp_t exponent = 0;
    mpfr_get_str(&buffer[0], &exponent, 10, std::size_t(digitCount), x.get(), MPFR_RNDN);
    buffer.resize(std::strlen(buffer.c_str()));
    std::string text;
    std::size_t first = 0;
    if (buffer[0] == '-') {
        text = "-";
        first = 1;
    }
    std::string digits = buffer.substr(first);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    // The exponent of the first digit, after rounding to `digitCount` digits.
    const long x10 = long(exponent) - 1;
    if (x10 < -4 || x10 >= digitCount) {
        text += digits[0];
        if (digits.size() > 1)
            text += '.' + digits.substr(1);
        text += 'E';
        if (x10 < 0)
            text += '-';
        text += std::to_string(x10 < 0 ? -x10 : x10);
    } else if (x10 < 0) {
        text += "0." + std::string(std::size_t(-x10 - 1), '0') + digits;
    } else {
        const std::size_t whole = std::size_t(x10) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + '.' + digits.substr(whole);
        }
    }
    return text;
}

std::string Extended::wholeText() const
{
    if (m_kind != Kind::Regular)
        return "0";
    View x(*this);
    // A whole number below 2^e has at most e log10(2) + 1 digits; asking
    // for at least that many prints it exactly.
    const std::size_t digitCount = std::size_t(std::max(m_exponent, 1)) * 30103 / 100000 + 2;
    std::string buffer(digitCount + 2, '\0');
    mpfr_exp_t exponent = 0;
    mpfr_get_str(&buffer[0], &exponent, 10, digitCount, x.get(), MPFR_RNDN);
    buffer.resize(std::strlen(buffer.c_str()));
    const std::size_t sign = m_negative ? 1 : 0;
    return buffer.substr(0, sign + std::size_t(exponent));
}

} // namespace kitwork
