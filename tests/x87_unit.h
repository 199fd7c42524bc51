// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The x87 unit's precision control and its numbers bit for bit, for the
// tests that compare the program's extended numbers with the unit itself
// and that check a caller's setting changes no figure. Only on x86 with a GCC-compatible compiler; elsewhere
// KITWORK_TEST_X87 is 0 and those tests are skipped.

#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
#define KITWORK_TEST_X87 1
#else
#define KITWORK_TEST_X87 0
#endif

#if KITWORK_TEST_X87

#include "extended_encoding.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>

static_assert(std::numeric_limits<long double>::digits == 64, "long double is the x87 unit's 80-bit format");

namespace kitwork::test {

// By the width of the significand the unit rounds every result to. Linux
// starts every thread at 64 bits, Windows at 53, and a system DLL may leave
// it at 53 or 24.
enum class X87Precision { Single = 24, Double = 53, Extended = 64 };

inline unsigned short x87ControlWord()
{
    unsigned short word = 0;
    // The memory clobber keeps the compiler from moving floating-point work
    // across the change of setting.
    __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

inline X87Precision x87Precision()
{
    switch (x87ControlWord() & 0x0300) {
    case 0x0000:
        return X87Precision::Single;
    case 0x0200:
        return X87Precision::Double;
    default: // 0x0100 is reserved; the unit treats it as 64 bits
        return X87Precision::Extended;
    }
}

inline void setX87Precision(X87Precision precision)
{
    const unsigned short bits = precision == X87Precision::Single   ? 0x0000
                                : precision == X87Precision::Double ? 0x0200
                                                                    : 0x0300;
    const unsigned short word = static_cast<unsigned short>((x87ControlWord() & ~0x0300) | bits);
    __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
}

inline std::string precisionName(X87Precision precision)
{
    return std::to_string(static_cast<int>(precision)) + "bit";
}

// Sets a precision for a scope and gives back the one it found.
class X87PrecisionScope {
public:
    explicit X87PrecisionScope(X87Precision precision) : m_before(x87Precision()) { setX87Precision(precision); }
    ~X87PrecisionScope() { setX87Precision(m_before); }
    X87PrecisionScope(const X87PrecisionScope &) = delete;
    X87PrecisionScope &operator=(const X87PrecisionScope &) = delete;

private:
    X87Precision m_before;
};

// A long double is the unit's 80-bit number: the 64-bit significand, then
// the sign bit above the 15-bit biased exponent.
inline std::uint64_t significandOf(long double value)
{
    std::uint64_t significand = 0;
    std::memcpy(&significand, &value, sizeof significand);
    return significand;
}

inline std::uint16_t signAndExponentOf(long double value)
{
    std::uint16_t signAndExponent = 0;
    std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char *>(&value) + 8,
                sizeof signAndExponent);
    return signAndExponent;
}

inline long double fromBits(std::uint64_t significand, std::uint16_t signAndExponent)
{
    long double value = 0;
    std::memcpy(&value, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<unsigned char *>(&value) + 8, &signAndExponent, sizeof signAndExponent);
    return value;
}

// The unit's number as the program's extended value, exactly.
inline Extended portable(long double value)
{
    return fromX87Bits(significandOf(value), signAndExponentOf(value));
}

} // namespace kitwork::test

#endif
