// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The program's extended numbers against the x87 unit they stand for, at
// 64-bit precision: operation by operation, through the calculator's defence
// chain and the kingdom's averages, and reading and printing against the C
// library (glibc reads long double correctly rounded). Built on x86-64 only.
//
// KITWORK_X87_CASES sets the number of random cases (default 100000, a few
// seconds), KITWORK_X87_SEED the seed; docs/performance.md has the long run.

#include "calc/defence_math.h"
#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/extended.h"

#include "x87_checks.h"
#include "x87_unit.h"
#include "x87_values.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <string>

namespace kitwork {
namespace {

using namespace test;

// Puts chosen and random inputs through check functions that compare the portable numbers with the
// hardware unit. The checks record disagreements in the fixture's shared list instead of stopping,
// so a test must end its checks with expectNone() for them to count as a failure. Some tests also
// pin literal results, which agreement between the two sides alone would not prove. The size and
// seed of the random sample come from environment variables, where an unset or empty one gives the
// default.
long long fromEnvironment(const char *name, long long fallback)
{
    const char *text = std::getenv(name);
    return text && *text ? std::atoll(text) : fallback;
}

// GoogleTest builds a new fixture for each test, so the precision setting covers the whole test
// body and the mismatch list starts afresh.
class ExtendedAgainstX87 : public ::testing::Test {
protected:
    // The reference computes at the unit's full precision, whatever the
    // test was started with.
    test::X87PrecisionScope m_precision{test::X87Precision::Extended};
    Mismatches m_mismatches;

    // A non-fatal expectation, so the literal checks that follow it in some tests still run.
    void expectNone() { EXPECT_EQ(m_mismatches.count(), 0) << "first mismatches:\n" << m_mismatches.first(); }
};

// ---------------------------------------------------------------------------
// The hard cases.

TEST_F(ExtendedAgainstX87, TiesAtTheSixtyFourthBitGoToEven)
{
    // The exponent 0x403e is 16446, which is 63 above the format's bias of 16383. The significand
    // then reads as a whole number whose last bit is worth 1, and adding 0.5 lands exactly between
    // two neighbours.
    const long double top = fromBits(~std::uint64_t(0), 0x403e);   // 2^64 - 1
    const long double odd = fromBits(0x8000000000000001, 0x403e);  // 2^63 + 1
    const long double even = fromBits(0x8000000000000002, 0x403e); // 2^63 + 2
    const long double tiny = fromBits(1, 0);                       // the smallest subnormal
    const long double subnormal3 = fromBits(3, 0);
    // Biased exponents 0 and 1 share one scale, so adding the smallest subnormal to this value
    // gives exactly the smallest normal one, with a carry into the integer bit.
    const long double largestSubnormal = fromBits(0x7fffffffffffffff, 0);
    const long double smallestNormal = fromBits(0x8000000000000000, 1);
    const long double largest = fromBits(~std::uint64_t(0), 0x7ffe);
    const long double oneAndUlp = fromBits(0x8000000000000001, 0x3fff);
    // 2^63 + 1 plus 0.5 lies midway between 2^63 + 1 and 2^63 + 2 and goes up to the even one;
    // 2^63 + 2 plus 0.5 goes back down. 2^64 - 1 plus 0.5 carries into the next exponent. The
    // later pairs cross into the subnormals, overflow, or combine zeros, infinities and NaN.
    const long double pairs[][2] = {
        {top, 0.5L},
        {odd, 0.5L},
        {odd, -0.5L},
        {even, 0.5L},
        {odd, 1.5L},
        {1.0L, std::ldexp(1.0L, -64)},
        {1.0L, 3 * std::ldexp(1.0L, -64)},
        {oneAndUlp, oneAndUlp},
        {oneAndUlp, 0.5L},
        {tiny, 0.5L},
        {subnormal3, 0.5L},
        {largestSubnormal, tiny},
        {smallestNormal, 0.5L},
        {smallestNormal, fromBits(0xffffffffffffffff, 0x3ffe)},
        {smallestNormal, -tiny},
        {largest, 2.0L},
        {largest, largest},
        {largest, fromBits(0x8000000000000001, 0x3fff)},
        {largest, -largest},
        {1.0L, 3.0L},
        {2.0L, 3.0L},
        {10.0L, 3.0L},
        {0.0L, 0.0L},
        {1.0L, 0.0L},
        {-1.0L, 0.0L},
        {-0.0L, 0.0L},
        {0.0L, -0.0L},
        {std::numeric_limits<long double>::infinity(), 0.0L},
        {std::numeric_limits<long double>::infinity(), -std::numeric_limits<long double>::infinity()},
        {std::numeric_limits<long double>::quiet_NaN(), 1.0L},
    };
    // Both orders are checked because a difference or a quotient changes with the order of its
    // operands.
    for (const auto &p : pairs) {
        checkOperations(opaque(p[0]), opaque(p[1]), m_mismatches, true);
        checkOperations(opaque(p[1]), opaque(p[0]), m_mismatches, true);
    }
    expectNone();
    // A look at the two ties themselves, that they are ties to even.
    EXPECT_EQ(portable(odd) + Extended(0.5), portable(even));
    EXPECT_EQ(portable(even) + Extended(0.5), portable(even));
    // Half the smallest subnormal lies midway between that value and zero, and zero is the even
    // neighbour.
    EXPECT_EQ(portable(tiny) * Extended(0.5), Extended(0.0));
}

TEST_F(ExtendedAgainstX87, ResultsNextToTheThirtyTwoBitLimits)
{
    // Whole numbers, halves and nearest neighbours around the 32-bit limits, then around the
    // 64-bit ones, where a conversion changes from fitting to failing.
    const long double limits[] = {
        2147483647.0L,
        2147483648.0L,
        std::nextafter(2147483648.0L, 0.0L),
        -2147483648.0L,
        -2147483649.0L,
        std::nextafter(-2147483649.0L, 0.0L),
        2147483647.5L,
        -2147483648.5L,
        9223372036854775807.0L,
        -9223372036854775808.0L,
        std::nextafter(9223372036854775808.0L, 0.0L),
        9223372036854775808.0L,
    };
    for (long double value : limits)
        checkOperations(opaque(value), opaque(1.1L), m_mismatches);
    // Defences whose products and protections cross 2^31.
    Switches bare;
    bare.random = bare.protect = false;
    Switches all;
    all.oppRegent = true;
    all.oppRelation = Peace;
    // The smallest 32-bit value is written as a subtraction because 2147483648 does not fit an
    // int: its negation would have a wider type, and a braced list needs one type throughout.
    for (qint32 base :
         {2147483647, 2147483646, 1952257861, 1952257862, -2147483647 - 1, 1672000000, 1290000000}) {
        for (const Switches &sw : {bare, all, Switches{}}) {
            checkDefence(base, 10.0f, 10.0f, sw, m_mismatches);
            checkDefence(base, 0.0f, 0.0f, sw, m_mismatches);
            checkDefence(base, -10.0f, 0.0f, sw, m_mismatches);
        }
    }
    expectNone();
    // Protection adds a tenth: 1952257861 x 1.1 = 2147483647.1, which still ends as the largest
    // 32-bit value. One more gives 2147483648.2, which is out of range and must raise an error.
    EXPECT_EQ(applyProtection(1952257861), 2147483647);
    EXPECT_THROW(applyProtection(1952257862), MathError);
}

// The Calculator's worked examples: the unit's figure, and the one the
// program has always shown.
TEST_F(ExtendedAgainstX87, WorkedExamples)
{
    Switches initial;
    // With the random and protection steps off, each example can show the effect of a single
    // factor.
    Switches bare;
    bare.random = bare.protect = false;
    // Changes a copy, so no example's switches leak into the next.
    const auto with = [&](const std::function<void(Switches &)> &change) {
        Switches s = bare;
        change(s);
        return s;
    };
    // Fractions are dropped in the expected figures. A second value of 10 and one of 50 both give
    // 129, so the larger one adds nothing.
    const struct {
        qint32 base;
        float g;
        float s;
        Switches switches;
        qint32 expected;
    } examples[] = {
        {20, 10, 10, initial, 24},
        {10, 10, 10, initial, 12},
        {2900, 10, 10, initial, 3667},
        {0, 10, 10, initial, 0},
        {100, 10, 0, bare, 129},
        {100, 50, 0, bare, 129},
        {100, -10, 0, bare, 69},
        {1000, 0, 10, bare, 769},
        {100, 0, 0, with([](Switches &s) { s.oppRelation = Peace; }), 120},
        {100, 0, 0, with([](Switches &s) { s.oppRelation = Unfriendly; }), 110},
        {100, 0, 0, with([](Switches &s) { s.oppRelation = AtWar; }), 100},
        {100, 0, 0, with([](Switches &s) { s.oppRegent = true; }), 110},
        {100, 0, 0, with([](Switches &s) { s.youRegent = true; }), 90},
        {100, 0, 0, with([](Switches &s) { s.youRelation = AtWar; }), 90},
        {100, 0, 0, with([](Switches &s) { s.raze = true; }), 86},
        {109, 0, 0, with([](Switches &s) {
             // Two factors that raise the figure meet two that lower it, and they cancel out: 109
             // must come back as 109. A result rounded to just below it would show as 108.
             s.oppRelation = Unfriendly;
             s.oppRegent = s.youRegent = true;
             s.youRelation = AtWar;
         }),
         109},
        {-5, 10, 10, with([](Switches &s) { s.random = true; }), -5},
        {1000, 2.5f, 0, bare, 1075},
    };
    for (const auto &e : examples) {
        // The examples have no names, so the trace tells which inputs a failure belongs to.
        SCOPED_TRACE(describe(e.base, e.g, e.s, e.switches));
        checkDefence(e.base, e.g, e.s, e.switches, m_mismatches);
        EXPECT_EQ(totalDefence(e.base, e.g, e.s, e.switches), e.expected);
    }
    // The kingdom pages' averages of the tests' kingdoms.
    checkKingdom(3000000.0f, 30000.0f, 3, 0, m_mismatches);
    checkKingdom(2550001.0f, 10001.0f, 3, 1, m_mismatches);
    // The last two arguments are equal here, the highest the fourth goes in the random sample too.
    checkKingdom(0.0f, 0.0f, 2, 2, m_mismatches);
    // 1e20 is beyond even the 64-bit integers.
    checkKingdom(1e20f, 3.0f, 25, 0, m_mismatches);
    expectNone();
}

TEST_F(ExtendedAgainstX87, DecimalsReadAsTheCLibraryReadsThem)
{
    // The list sits on the edges of the format. 18446744073709551615 is 2^64 - 1 and just fills
    // the significand. 1e27 is exact because 5^27 is below 2^64, while 5^28 is above it and 1e28
    // must be rounded. 1.18973149535723176502e4932 still rounds to the largest finite value, but
    // the text ending in 508 lies past the halfway point and overflows. 1e-4951 is less than half
    // the smallest subnormal and becomes zero.
    const char *texts[] = {
        "0.1",
        "12.5",
        "1e-5",
        "1e-4930",
        "1e-4940",
        "1.0000000596046447753906250000001",
        "1234567890123456789012345678901234567890",
        "0.1234567890123456789012345678901234567890",
        "10",
        "2.5",
        "-0",
        "0",
        "000000000000000000000000000000000000000012.5",
        "1.18973149535723176502e4932",
        "1.18973149535723176508e4932",
        "1.2e4932",
        "3.36210314311209350626e-4932",
        "3.3621031431120935062e-4932",
        "3.362103143112093506e-4932",
        "3.6451995318824746025e-4951",
        "1e-4951",
        "1e99999",
        "1e-99999",
        "1e000000000000000000000000000001",
        "18446744073709551615",
        "18446744073709551616.5",
        "9223372036854775808",
        "0.3e28",
        "3e-28",
        "123456789012345678e9",
        "1e27",
        "1e28",
        "1e-27",
        "1e-28",
    };
    for (const char *text : texts)
        checkDecimal(text, m_mismatches);
    expectNone();
}

// ---------------------------------------------------------------------------
// The random sample.

TEST_F(ExtendedAgainstX87, RandomSample)
{
    const long long cases = fromEnvironment("KITWORK_X87_CASES", 100000);
    // The fixed default seed repeats the same sample on ordinary runs, and the summary line prints
    // the seed so that a failing run can be repeated.
    const auto seed = static_cast<std::uint64_t>(fromEnvironment("KITWORK_X87_SEED", 20260117));
    Values values(seed);
    const auto start = std::chrono::steady_clock::now();
    // At least 1, since this is a divisor below and fewer than ten cases would make it 0.
    const long long report = std::max(cases / 10, 1LL);
    for (long long n = 0; n < cases; ++n) {
        // Half of them random encodings across the whole range, half the
        // values the program meets.
        if (n % 2 == 0) {
            const long double a = values.pattern();
            // Two independent random exponents are seldom within 64 of each other, so a sum would
            // mostly be just the larger operand. Taking the second value near the first half the
            // time exercises carries and cancellation.
            checkOperations(a, values.coin() ? values.pattern() : values.patternNear(a), m_mismatches);
            float f = 0;
            double d = 0;
            // One random pattern fills both numbers, the float from its first four bytes. Copying
            // bits instead of converting a number also brings in subnormals, infinities and NaNs.
            const std::uint64_t bits = values.bits();
            std::memcpy(&f, &bits, sizeof f);
            std::memcpy(&d, &bits, sizeof d);
            checkConversions(qint32(values.bits()), qint64(values.bits()), f, d, m_mismatches);
        } else {
            checkOperations(values.programValue(), values.programValue(), m_mismatches);
            // The first factor is widened before the multiplication, so the product of two 32-bit
            // counts fits its 64-bit type.
            checkConversions(values.count(), qint64(values.count()) * values.count(), values.percent(),
                             double(values.programValue()), m_mismatches);
            checkDefence(values.count(), values.percent(), values.percent(), values.switches(), m_mismatches);
            // One to 25 provinces; the last argument below can reach the number of provinces but
            // not pass it.
            const qint32 provinces = 1 + values.below(25);
            checkKingdom(float(values.below(1 << 30)), float(values.below(1 << 22)), provinces,
                         values.below(provinces + 1), m_mismatches);
        }
        checkDecimal(values.decimal(), m_mismatches);
        // Progress is printed for runs of ten million cases or more, once per tenth, and goes to
        // the error stream, apart from the final summary.
        if (cases >= 10000000 && (n + 1) % report == 0) {
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            std::cerr << (n + 1) << " cases, " << m_mismatches.count() << " mismatches, " << seconds << " s"
                      << std::endl;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Stores the sample size with the test's result, so a report shows how much was covered.
    RecordProperty("cases", std::to_string(cases));
    std::cout << cases << " random cases (seed " << seed << "), " << m_mismatches.count() << " mismatches, "
              << seconds << " s" << std::endl;
    expectNone();
}

} // namespace
} // namespace kitwork
