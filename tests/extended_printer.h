// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// Extended values in failure messages (21 digits and the x87 encoding), and
// in tests' tables as the decimal text they are written in.

#include "platform/extended.h"

#include "extended_encoding.h"

#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kitwork {

inline void PrintTo(const Extended &value, std::ostream *out)
{
    char bits[40];
    std::snprintf(bits, sizeof bits, "%04x:%016llx", unsigned(test::x87SignAndExponent(value)),
                  static_cast<unsigned long long>(test::x87Significand(value)));
    if (value.isNan() || value.isInf())
        *out << (value.isNan() ? "nan" : value.isNegative() ? "-inf" : "inf");
    else
        *out << value.generalText(21);
    *out << " [" << bits << ']';
}

} // namespace kitwork

namespace kitwork::test {

// A constant written as ASCII decimal text with a '.' point, as the extended
// value nearest to it: read by the program's reader, which
// platform_decimal_test checks bit for bit on every build. A long double
// literal would be rounded twice where long double is wider than 64 bits.
inline Extended decimal(std::string_view text)
{
    const std::u16string wide(text.begin(), text.end());
    Extended value;
    if (Extended::fromDecimal(wide, u'.', value) != Extended::ReadResult::Ok)
        throw std::invalid_argument("no extended value: " + std::string(text));
    return value;
}

} // namespace kitwork::test
