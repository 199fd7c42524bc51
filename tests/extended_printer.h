// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Extended values in failure messages: 21 digits and the x87 encoding.

#include "platform/extended.h"

#include <cstdio>
#include <ostream>

namespace kitwork {

inline void PrintTo(const Extended &value, std::ostream *out)
{
    char bits[40];
    std::snprintf(bits, sizeof bits, "%04x:%016llx", unsigned(value.x87SignAndExponent()),
                  static_cast<unsigned long long>(value.x87Significand()));
    if (value.isNan() || value.isInf())
        *out << (value.isNan() ? "nan" : value.isNegative() ? "-inf" : "inf");
    else
        *out << value.generalText(21);
    *out << " [" << bits << ']';
}

} // namespace kitwork

namespace kitwork::test {

// A constant written as a long double literal, as the extended value it
// stands for (the literal itself on x86, rounded once to 64 bits where long
// double is wider).
inline Extended ext(long double value)
{
    return Extended::fromLongDouble(value);
}

} // namespace kitwork::test
