// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/checked_math.h"
#include "platform/errors.h"

#include "expect_error.h"
#include "extended_printer.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace kitwork {
namespace {

// Holds the arithmetic helpers to their limits, mostly by setting the last result that fits beside
// the first that must be refused. A refused operation has to throw MathError with the exact
// message, so no infinity, NaN or wrapped integer reaches the caller. Refusals go through the
// function below, which takes the operation as a callable so that the throw happens inside
// test::raises; a mismatch is recorded without ending the test.
void expectMathError(const std::function<void()> &operation, const char *message)
{
    EXPECT_TRUE(test::raises<MathError>(operation, message));
}

TEST(CheckedMath, FloatFaultsAreErrorsNeverSpecialValues)
{
    // The largest finite x87 value, std::numeric_limits<long double>::max() on x86.
    const Extended largestExtended = test::fromX87Bits(~0ULL, 0x7ffe);
    const Extended nan(std::numeric_limits<double>::quiet_NaN());
    // 30000 / 351 as the x87 unit rounds it.
    EXPECT_EQ(checkedDivide(30000, 351), test::fromX87Bits(0xaaf0af0af0af0af1, 0x4005));
    expectMathError([] { checkedDivide(5, 0); }, "Floating point division by zero");
    expectMathError([] { checkedDivide(-5, 0); }, "Floating point division by zero");
    // Zero over zero has no defined quotient, so it counts as invalid and not as a division by
    // zero.
    expectMathError([] { checkedDivide(0, 0); }, "Invalid floating point operation");
    expectMathError([&] { checkedDivide(largestExtended, Extended(0.5)); }, "Floating point overflow");
    expectMathError([&] { checkedDivide(nan, 1); }, "Invalid floating point operation");

    // 16777217 is 2^24 + 1, midway between two floats, and the tie goes to the even one. Losing
    // digits this way is no error.
    EXPECT_EQ(toSingle(Extended(16777217)), 16777216.0f);
    expectMathError([] { toSingle(test::decimal("1e39")); }, "Floating point overflow");
    expectMathError([&] { toSingle(nan); }, "Invalid floating point operation");
}

TEST(CheckedMath, TruncationCutsTowardZero)
{
    EXPECT_EQ(truncToInt64(test::decimal("22.9999990908")), 22);
    EXPECT_EQ(truncToInt64(test::decimal("-5.7499997727")), -5);
    EXPECT_EQ(truncToInt64(test::decimal("-0.5")), 0);
    // This is 2^63 - 1025, which needs 63 bits; passing through a double would give
    // 9223372036854774784.
    EXPECT_EQ(truncToInt64(test::decimal("9223372036854774783")), 9223372036854774783LL);
    expectMathError([] { truncToInt64(test::decimal("9223372036854775808")); },
                    "Invalid floating point operation");
    expectMathError([] { truncToInt64(Extended(std::numeric_limits<double>::quiet_NaN())); },
                    "Invalid floating point operation");
}

TEST(CheckedMath, IntegerFaultsAreErrorsNeverWrappedValues)
{
    EXPECT_EQ(intDivide(31, 3), 10);
    // -3.5 is cut to -3, where rounding down would give -4.
    EXPECT_EQ(intDivide(-7, 2), -3);
    expectMathError([] { intDivide(5, 0); }, "Division by zero");
    expectMathError([] { intDivide(std::numeric_limits<qint32>::min(), -1); }, "Integer overflow");
    EXPECT_EQ(checkedAdd(2147483646, 1), 2147483647);
    expectMathError([] { checkedAdd(2147483647, 1); }, "Integer overflow");
    expectMathError([] { checkedAdd(-2147483647 - 1, -1); }, "Integer overflow");
    // 46341 * 46340 is 2147441940 and still fits, while 46341 squared is 2147488281, 4634 past the
    // largest value.
    EXPECT_EQ(checkedMultiply(-46341, 46340), -2147441940);
    expectMathError([] { checkedMultiply(46341, 46341); }, "Integer overflow");
    EXPECT_EQ(narrowToInt32(-2147483648LL), std::numeric_limits<qint32>::min());
    expectMathError([] { narrowToInt32(2147483648LL); }, "Integer overflow");
}

} // namespace
} // namespace kitwork
