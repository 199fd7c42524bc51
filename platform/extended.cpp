// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/extended.h"

#include <gmp.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

namespace kitwork {

namespace {

constexpr mpfr_prec_t precision = 64;
// MPFR's exponents count from a significand in [1/2, 1): the largest x87
// value is just below 2^16384, the smallest subnormal 2^-16445, the
// smallest normal 2^-16382.
constexpr mpfr_exp_t x87Emin = -16444;
constexpr mpfr_exp_t x87Emax = 16384;
constexpr std::int32_t smallestNormalExponent = -16381;
// The biased x87 exponent of a normal value is MPFR's exponent plus this.
constexpr std::int32_t x87Bias = 16382;

static_assert(GMP_NUMB_BITS == 64 || GMP_NUMB_BITS == 32, "a 64-bit significand in whole limbs");
constexpr int limbCount = 64 / GMP_NUMB_BITS;

int leadingZeros(std::uint64_t x)
{
#if defined(__GNUC__)
    return __builtin_clzll(x);
#else
    int n = 0;
    for (std::uint64_t bit = std::uint64_t(1) << 63; !(x & bit); bit >>= 1)
        ++n;
    return n;
#endif
}

// MPFR's exponent range is a setting of its own, per thread (MPFR is built
// thread-safe, as Debian's and our Windows build are), and its default is
// far wider than the x87 unit's. Nothing else in the program uses MPFR, so
// the extended numbers set it once in each thread that computes with them
// and leave it: saving and restoring it around every operation was a fifth
// of a calculation's instructions.
thread_local bool t_x87RangeSet = false;

void useX87Range()
{
    if (!t_x87RangeSet) {
        mpfr_set_emin(x87Emin);
        mpfr_set_emax(x87Emax);
        t_x87RangeSet = true;
    }
}

} // namespace

// An MPFR variable whose significand lives in the view itself, on the
// stack: MPFR's custom interface, so no operation allocates.
struct Extended::Access {
    class View {
    public:
        View() { mpfr_custom_init_set(m_x, MPFR_ZERO_KIND, 0, precision, m_limbs); }
        explicit View(const Extended &value)
        {
            int kind = MPFR_ZERO_KIND;
            mpfr_exp_t exponent = 0;
            switch (value.m_kind) {
            case Kind::Zero:
                break;
            case Kind::Regular:
                kind = MPFR_REGULAR_KIND;
                exponent = value.m_exponent;
#if GMP_NUMB_BITS == 64
                m_limbs[0] = value.m_significand;
#else
                m_limbs[0] = mp_limb_t(value.m_significand);
                m_limbs[1] = mp_limb_t(value.m_significand >> 32);
#endif
                break;
            case Kind::Inf:
                kind = MPFR_INF_KIND;
                break;
            case Kind::Nan:
                kind = MPFR_NAN_KIND;
                break;
            }
            if (value.m_negative && value.m_kind != Kind::Nan)
                kind = -kind;
            mpfr_custom_init_set(m_x, kind, exponent, precision, m_limbs);
        }
        View(const View &) = delete;
        View &operator=(const View &) = delete;

        mpfr_ptr get() { return m_x; }

        Extended value() const
        {
            Extended result;
            if (mpfr_nan_p(m_x)) {
                result.m_kind = Kind::Nan;
                return result;
            }
            result.m_negative = mpfr_signbit(m_x) != 0;
            if (mpfr_inf_p(m_x)) {
                result.m_kind = Kind::Inf;
            } else if (!mpfr_zero_p(m_x)) {
                result.m_kind = Kind::Regular;
                result.m_exponent = std::int32_t(mpfr_custom_get_exp(m_x));
#if GMP_NUMB_BITS == 64
                result.m_significand = m_limbs[0];
#else
                result.m_significand = (std::uint64_t(m_limbs[1]) << 32) | m_limbs[0];
#endif
            }
            return result;
        }

    private:
        mp_limb_t m_limbs[limbCount];
        mpfr_t m_x;
    };

    using Operation = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_srcptr, mpfr_rnd_t);

    static Extended compute(Operation operation, const Extended &a, const Extended &b)
    {
        useX87Range();
        View x(a);
        View y(b);
        View result;
        const int rounded = operation(result.get(), x.get(), y.get(), MPFR_RNDN);
        // Only a result below the smallest normal value has fewer bits.
        if (mpfr_regular_p(result.get()) && mpfr_custom_get_exp(result.get()) < smallestNormalExponent)
            mpfr_subnormalize(result.get(), rounded, MPFR_RNDN);
        return result.value();
    }

    static Extended regular(bool negative, std::uint64_t significand, std::int32_t exponent)
    {
        Extended value;
        value.m_kind = Kind::Regular;
        value.m_negative = negative;
        value.m_significand = significand;
        value.m_exponent = exponent;
        return value;
    }

    static Extended special(Kind kind, bool negative)
    {
        Extended value;
        value.m_kind = kind;
        value.m_negative = negative;
        return value;
    }

    // magnitude x 2^shift, exactly; magnitude is not 0.
    static Extended scaled(bool negative, std::uint64_t magnitude, std::int32_t shift)
    {
        const int zeros = leadingZeros(magnitude);
        return regular(negative, magnitude << zeros, 64 - zeros + shift);
    }
};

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

Extended Extended::fromLongDouble(long double value)
{
    useX87Range();
    View result;
    const int rounded = mpfr_set_ld(result.get(), value, MPFR_RNDN);
    mpfr_subnormalize(result.get(), rounded, MPFR_RNDN);
    return result.value();
}

Extended Extended::fromX87Bits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    const bool negative = (signAndExponent & 0x8000) != 0;
    const int biased = signAndExponent & 0x7fff;
    constexpr std::uint64_t integerBit = std::uint64_t(1) << 63;
    if (biased == 0x7fff) {
        // Without the integer bit both are invalid encodings, which the
        // unit treats as NaNs.
        const bool infinite = significand == integerBit;
        return Access::special(infinite ? Kind::Inf : Kind::Nan, negative);
    }
    if (biased == 0) {
        if (significand == 0)
            return Access::special(Kind::Zero, negative);
        // Subnormal (or a pseudo-denormal, with the integer bit set, which
        // the unit reads at the same value).
        return Access::scaled(negative, significand, -16445);
    }
    if (!(significand & integerBit))
        return Access::special(Kind::Nan, negative); // an unnormal
    return Access::regular(negative, significand, biased - x87Bias);
}

std::uint64_t Extended::x87Significand() const
{
    switch (m_kind) {
    case Kind::Zero:
        return 0;
    case Kind::Inf:
        return std::uint64_t(1) << 63;
    case Kind::Nan:
        return std::uint64_t(3) << 62; // the unit's own "indefinite"
    case Kind::Regular:
        break;
    }
    if (m_exponent >= smallestNormalExponent)
        return m_significand;
    return m_significand >> (smallestNormalExponent - m_exponent);
}

std::uint16_t Extended::x87SignAndExponent() const
{
    const std::uint16_t sign = m_negative || m_kind == Kind::Nan ? 0x8000 : 0;
    switch (m_kind) {
    case Kind::Zero:
        return sign;
    case Kind::Inf:
    case Kind::Nan:
        return sign | 0x7fff;
    case Kind::Regular:
        break;
    }
    if (m_exponent >= smallestNormalExponent)
        return std::uint16_t(sign | (m_exponent + x87Bias));
    return sign;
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

double Extended::toDouble() const
{
    View x(*this);
    return mpfr_get_d(x.get(), MPFR_RNDN);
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

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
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

Extended::ReadResult Extended::fromDecimal(std::string_view text, Extended &value)
{
    std::size_t i = 0;
    const std::size_t n = text.size();
    bool negative = false;
    if (i < n && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    // The digits without the point and leading zeros: value = digits x 10^scale.
    std::string digits = negative ? "-" : "";
    const std::size_t digitsStart = digits.size();
    long long scale = 0;
    bool anyDigit = false;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            anyDigit = true;
            if (c != '0' || digits.size() > digitsStart)
                digits += c;
            if (point)
                --scale;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (!anyDigit)
        return ReadResult::NotANumber;
    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < n && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        if (i == n || !isDigit(text[i]))
            return ReadResult::NotANumber;
        // Beyond 10^15 the value is 0 or infinite however long the digits.
        long long exponent = 0;
        for (; i < n && isDigit(text[i]); ++i)
            exponent = std::min(exponent * 10 + (text[i] - '0'), 1000000000000000LL);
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
    View result;
    char *end = nullptr;
    const int rounded = mpfr_strtofr(result.get(), digits.c_str(), &end, 10, MPFR_RNDN);
    // Tiny after rounding to 64 bits, as the C library judges it: below the
    // smallest normal value, or a non-zero value rounded to 0.
    const bool tiny = mpfr_zero_p(result.get()) ? rounded != 0
                                                : mpfr_regular_p(result.get()) &&
                                                      mpfr_get_exp(result.get()) < smallestNormalExponent;
    if (tiny || mpfr_inf_p(result.get()))
        return ReadResult::OutOfRange;
    value = result.value();
    return ReadResult::Ok;
}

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
