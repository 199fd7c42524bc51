// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kitwork {

// The calculator's and the kingdom's extended figures, computed the way the
// x87 unit computes at 64-bit precision: a 64-bit significand, every result
// rounded to nearest with ties to even, the x87 exponent range with its
// subnormals, infinities on overflow. `long double` means that only on x86
// (binary128 on arm64 Linux and WebAssembly, plain double with MSVC and on
// macOS arm64), so the arithmetic is done by GNU MPFR instead, which rounds
// the same on every processor. The value is small and lives on the stack;
// no operation allocates.
class Extended {
public:
    constexpr Extended() = default; // +0

    // Exact: every 32- and 64-bit integer, float and double is a value.
    Extended(int value) : Extended(static_cast<long long>(value)) {}
    Extended(long value) : Extended(static_cast<long long>(value)) {}
    Extended(long long value);
    Extended(float value) : Extended(static_cast<double>(value)) {}
    Extended(double value);

    friend Extended operator+(const Extended &a, const Extended &b);
    friend Extended operator-(const Extended &a, const Extended &b);
    friend Extended operator*(const Extended &a, const Extended &b);
    friend Extended operator/(const Extended &a, const Extended &b);
    Extended operator-() const;
    Extended &operator+=(const Extended &b) { return *this = *this + b; }
    Extended &operator-=(const Extended &b) { return *this = *this - b; }
    Extended &operator*=(const Extended &b) { return *this = *this * b; }
    Extended &operator/=(const Extended &b) { return *this = *this / b; }

    // IEEE comparisons: a NaN is unordered, so only != holds for it.
    friend bool operator==(const Extended &a, const Extended &b);
    friend bool operator!=(const Extended &a, const Extended &b) { return !(a == b); }
    friend bool operator<(const Extended &a, const Extended &b);
    friend bool operator>(const Extended &a, const Extended &b) { return b < a; }
    friend bool operator<=(const Extended &a, const Extended &b);
    friend bool operator>=(const Extended &a, const Extended &b) { return b <= a; }

    bool isNan() const { return m_kind == Kind::Nan; }
    bool isInf() const { return m_kind == Kind::Inf; }
    bool isZero() const { return m_kind == Kind::Zero; }
    bool isNegative() const { return m_negative; } // the sign bit, also of -0

    // Rounded once to nearest, ties to even; infinite beyond the range.
    float toFloat() const;

    // Cut toward zero, keeping the sign of a zero.
    Extended trunc() const;
    // Cut toward zero; the caller has made sure the whole number fits.
    std::int64_t truncToInt64() const;

    enum class ReadResult { Ok, NotANumber, OutOfRange };
    // The program's one decimal reader (platform/extended_reading.cpp). Reads
    // an optional sign, decimal digits with at most one decimal separator,
    // at least one digit, an optional exponent ("e" or "E", an optional
    // sign, digits), and nothing else, rounded correctly whatever the number
    // of digits. A non-zero value that is no normal extended value (beyond
    // the largest, or below 2^-16382, the smallest normal) is out of range;
    // `value` is set only when the result is Ok.
    static ReadResult fromDecimal(std::u16string_view text, char16_t decimalSeparator, Extended &value);

    // The "%.15g" form with a '.' point and the exponent written "E20",
    // "E-7": `digits` significant digits, trailing zeros dropped. Finite
    // values only.
    std::string generalText(int digits) const;
    // The digits of the whole number, with a '-' when negative; the value
    // must be finite and whole.
    std::string wholeText() const;

    // MPFR's view of the value (platform/extended_mpfr.h).
    struct Access;
    // The value as the x87 unit's 80-bit encoding and back, for the tests
    // that compare the type with the unit and write expected values as bit
    // patterns (tests/extended_encoding.h). The program never needs it.
    struct Encoding;

private:
    enum class Kind : std::uint8_t { Zero, Regular, Inf, Nan };

    // For a regular value: significand with its top bit set, value =
    // 0.significand x 2^exponent, MPFR's convention.
    std::uint64_t m_significand = 0;
    std::int32_t m_exponent = 0;
    Kind m_kind = Kind::Zero;
    bool m_negative = false;
};

} // namespace kitwork
