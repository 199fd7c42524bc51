// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Decimals read into extended values, bit for bit, on every build (Linux
// amd64 and arm64, Windows): the texts where a reader that rounds twice,
// stops short of the range or mistakes a long exponent goes wrong. Each
// expected value is the x87 encoding glibc's strtold gives for the text on
// x86-64, the reference extended_x87_test also compares random texts with.

#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/numbers.h"

#include "extended_printer.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace kitwork {
namespace {

// The same reading with a decimal comma in place of each point.
QString withComma(const char *text)
{
    return QString::fromLatin1(text).replace(u'.', u',');
}

// The x87 encoding as failure messages show it, "3ffb:cccccccccccccccd":
// bit for bit, the sign of a zero included (-0 == 0 as numbers).
std::string encoding(const Extended &value)
{
    char text[24];
    std::snprintf(text, sizeof text, "%04x:%016llx", unsigned(test::x87SignAndExponent(value)),
                  static_cast<unsigned long long>(test::x87Significand(value)));
    return text;
}

TEST(DecimalReading, RoundsOnceToSixtyFourBitsWhateverTheSeparator)
{
    const struct {
        const char *what;
        const char *text;
        const char *bits;
    } cases[] = {
        {"a tenth, rounded up", "0.1", "3ffb:cccccccccccccccd"},
        {"an exact value", "12.5", "4002:c800000000000000"},
        {"leading zeros", "000000000000000000000000000000000000000012.5", "4002:c800000000000000"},
        {"a negative zero", "-0", "8000:0000000000000000"},
        {"a small power of ten, divided", "1e-5", "3fee:a7c5ac471b478423"},
        {"the largest exact power of ten", "1e27", "4058:cecb8f27f4200f3a"},
        {"the first inexact power of ten", "1e28", "405c:813f3978f8940984"},
        {"a divisor of 27 digits", "1e-27", "3fa5:9e74d1b791e07e48"},
        {"a divisor of 28 digits", "1e-28", "3fa1:fd87b5f28300ca0e"},
        {"a point before the digits and a large exponent", "0.3e28", "405a:9b18ab5df7180b6c"},
        {"a small exponent", "3e-28", "3fa3:be25c875e240978a"},
        {"eighteen digits and an exponent", "123456789012345678e9", "4055:cc3dfbe2b1e54fee"},
        {"2^64 - 1, all 64 bits", "18446744073709551615", "403e:ffffffffffffffff"},
        {"just above 2^64", "18446744073709551616.5", "403f:8000000000000000"},
        {"just above a tie of floats, which 64 bits round onto", "1.0000000596046447753906250000001",
         "3fff:8000008000000000"},
        {"forty digits", "1234567890123456789012345678901234567890", "4080:e832481d7036fcee"},
        {"forty digits after the point", "0.1234567890123456789012345678901234567890",
         "3ffb:fcd6e9ba37b2f8e2"},
        {"an exponent with thirty digits", "1e000000000000000000000000000001", "4002:a000000000000000"},
        {"the largest value", "1.18973149535723176502e4932", "7ffe:ffffffffffffffff"},
        {"the smallest normal value", "3.36210314311209350626e-4932", "0001:8000000000000000"},
        {"just below it, rounded up to it", "3.3621031431120935062e-4932", "0001:8000000000000000"},
        {"near the bottom of the range", "1e-4930", "0005:edf240a7ec18e59d"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        EXPECT_EQ(encoding(strToReal(QString::fromLatin1(c.text), u'.')), c.bits);
        EXPECT_EQ(encoding(strToReal(withComma(c.text), u',')), c.bits);
    }
}

// A non-zero value that is no normal extended value is refused, as the C
// library's range error refused it.
TEST(DecimalReading, RefusesWhatRoundsOutOfTheNormalRange)
{
    const struct {
        const char *what;
        const char *text;
    } cases[] = {
        {"a subnormal", "1e-4940"},
        {"rounded just below the smallest normal", "3.362103143112093506e-4932"},
        {"the smallest subnormal", "3.6451995318824746025e-4951"},
        {"below every subnormal", "1e-4951"},
        {"rounded just past the largest", "1.18973149535723176508e4932"},
        {"past the largest", "1.2e4932"},
        {"an exponent beyond any range", "1e99999"},
        {"a negative exponent beyond any range", "1e-99999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.what) + ": " + c.text);
        EXPECT_THROW(strToReal(QString::fromLatin1(c.text), u'.'), ConvertError);
        EXPECT_THROW(strToReal(withComma(c.text), u','), ConvertError);
    }
}

// A percentage is read to 64 bits and then rounded to float: 1, where
// rounding the text straight to float would give the float above it.
TEST(DecimalReading, APercentageIsRoundedTwice)
{
    EXPECT_EQ(toSingle(strToReal(u"1.0000000596046447753906250000001", u'.')), 1.0f);
}

} // namespace
} // namespace kitwork
