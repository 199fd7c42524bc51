// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/x87_precision.h"

#if !(defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)))
#error "the calculator needs the x87 unit and a GCC-compatible compiler to set its precision"
#endif

namespace kitwork {

namespace {

// Bits 8 and 9 of the control word.
constexpr unsigned short precisionMask = 0x0300;

unsigned short controlWord()
{
    unsigned short word = 0;
    // The memory clobber keeps the compiler from moving any floating-point
    // work across the change of setting.
    __asm__ __volatile__("fnstcw %0" : "=m"(word) : : "memory");
    return word;
}

void loadControlWord(unsigned short word)
{
    __asm__ __volatile__("fldcw %0" : : "m"(word) : "memory");
}

unsigned short precisionBits(X87Precision precision)
{
    switch (precision) {
    case X87Precision::Single:
        return 0x0000;
    case X87Precision::Double:
        return 0x0200;
    case X87Precision::Extended:
        break;
    }
    return 0x0300;
}

} // namespace

X87Precision x87Precision()
{
    switch (controlWord() & precisionMask) {
    case 0x0000:
        return X87Precision::Single;
    case 0x0200:
        return X87Precision::Double;
    default:
        // 0x0100 is reserved; the unit treats it as 64 bits.
        return X87Precision::Extended;
    }
}

void setX87Precision(X87Precision precision)
{
    loadControlWord(static_cast<unsigned short>((controlWord() & ~precisionMask) | precisionBits(precision)));
}

ExtendedPrecision::ExtendedPrecision() : m_saved(x87Precision())
{
    if (m_saved != X87Precision::Extended)
        setX87Precision(X87Precision::Extended);
}

ExtendedPrecision::~ExtendedPrecision()
{
    if (m_saved != X87Precision::Extended)
        setX87Precision(m_saved);
}

} // namespace kitwork
