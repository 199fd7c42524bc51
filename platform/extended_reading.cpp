// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Reading decimal text into an extended value, rounded correctly whatever
// the number of digits: the one reader of the program's real numbers.

#include "platform/extended.h"

#include "platform/extended_mpfr.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kitwork {

namespace {

bool isDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

constexpr int largestExactPowerOfTen = 27;

// 10^k for k <= 27 has at most 64 significant bits (5^27 < 2^63): exact.
const Extended &powerOfTen(int k)
{
    static const auto powers = [] {
        std::array<Extended, largestExactPowerOfTen + 1> table;
        std::uint64_t five = 1;
        for (int i = 0; i <= largestExactPowerOfTen; ++i, five *= 5)
            table[std::size_t(i)] = Extended(static_cast<long long>(five)) * Extended(std::ldexp(1.0, i));
        return table;
    }();
    return powers[std::size_t(k)];
}

} // namespace

Extended::ReadResult Extended::fromDecimal(std::u16string_view text, char16_t decimalSeparator,
                                           Extended &value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == u'-' || text[i] == u'+'))
        negative = text[i++] == u'-';
    // The digits without the separator and leading zeros, as MPFR reads
    // them: value = digits x 10^scale.
    std::string digits = negative ? "-" : "";
    const std::size_t digitsStart = digits.size();
    long long scale = 0;
    bool anyDigit = false;
    bool separator = false;
    for (; i < n; ++i) {
        const char16_t c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (c != u'0' || digits.size() > digitsStart)
                digits += char(c);
            if (separator)
                --scale;
        } else if (c == decimalSeparator && !separator) {
            separator = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return ReadResult::NotANumber;
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == u'-' || text[i] == u'+'))
            negativeExponent = text[i++] == u'-';
        if (i == n || !isDigit(text[i]))
            return ReadResult::NotANumber;
        // Beyond 10^15 the value is 0 or infinite however long the digits.
        long long exponent = 0;
        for (; i < n && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - u'0'), 1000000000000000LL);
        scale += negativeExponent ? -exponent : exponent;
    }
    if (i != n)
        return ReadResult::NotANumber;

    const long long digitCount = static_cast<long long>(digits.size() - digitsStart);
    if (digitCount == 0) {
        value = Access::special(Kind::Zero, negative);
        return ReadResult::Ok;
    }

    // Few digits and a small power of ten: both are exact, so one correctly
    // rounded product or quotient is the correctly rounded decimal.
    if (digitCount <= 19 && scale >= -largestExactPowerOfTen && scale <= largestExactPowerOfTen) {
        std::uint64_t magnitude = 0;
        for (std::size_t d = digitsStart; d < digits.size(); ++d)
            magnitude = magnitude * 10 + std::uint64_t(digits[d] - '0');
        const Extended whole = Access::scaled(negative, magnitude, 0);
        if (scale == 0)
            value = whole;
        else if (scale < 0)
            value = whole / powerOfTen(int(-scale));
        else
            value = whole * powerOfTen(int(scale));
        return ReadResult::Ok;
    }

    // Far beyond the range either way, a shorter exponent reads the same and
    // fits MPFR's (a long, 32 bits on Windows).
    constexpr long long beyond = 100000;
    scale = std::clamp(scale, -(digitCount + beyond), beyond);
    digits += 'e';
    digits += std::to_string(scale);

    useX87Range();
    Access::View result;
    char *end = nullptr;
    const int rounded = mpfr_strtofr(result.get(), digits.c_str(), &end, 10, MPFR_RNDN);
    // Tiny after rounding to 64 bits, as the C library judges it: below the
    // smallest normal value, or a non-zero value rounded to 0.
    const bool tiny =
        mpfr_zero_p(result.get())
            ? rounded != 0
            : mpfr_regular_p(result.get()) && mpfr_get_exp(result.get()) < x87::smallestNormalExponent;
    if (tiny || mpfr_inf_p(result.get()))
        return ReadResult::OutOfRange;
    value = result.value();
    return ReadResult::Ok;
}

} // namespace kitwork
