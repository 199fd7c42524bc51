// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/checked_math.h"
#include "platform/errors.h"

#include "expect_error.h"
#include "extended_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace kitwork {
namespace {

void expectMathError(const std::function<void()> &operation, const char *message)
{
    EXPECT_TRUE(test::raises<MathError>(operation, message));
}

TEST(CheckedMath, FloatFaultsAreErrorsNeverSpecialValues)
{
    // The largest finite x87 value, std::numeric_limits<long double>::max() on x86.
    const Extended largestExtended = Extended::fromX87Bits(~0ULL, 0x7ffe);
    EXPECT_EQ(checkedDivide(test::ext(30000.0L), test::ext(351.0L)), test::ext(30000.0L / 351.0L));
    expectMathError([] { checkedDivide(5, 0); }, "Floating point division by zero");
    expectMathError([] { checkedDivide(-5, 0); }, "Floating point division by zero");
    expectMathError([] { checkedDivide(0, 0); }, "Invalid floating point operation");
    expectMathError([&] { checkedDivide(largestExtended, test::ext(0.5L)); },
                    "Floating point overflow");
    expectMathError([] { checkedDivide(test::ext(std::nanl("")), 1); }, "Invalid floating point operation");

    EXPECT_EQ(toSingle(test::ext(16777217.0L)), 16777216.0f);
    expectMathError([] { toSingle(test::ext(1e39L)); }, "Floating point overflow");
    expectMathError([] { toSingle(test::ext(std::nanl(""))); }, "Invalid floating point operation");
}

TEST(CheckedMath, TruncationCutsTowardZero)
{
    EXPECT_EQ(truncToInt64(test::ext(22.9999990908L)), 22);
    EXPECT_EQ(truncToInt64(test::ext(-5.7499997727L)), -5);
    EXPECT_EQ(truncToInt64(test::ext(-0.5L)), 0);
    EXPECT_EQ(truncToInt64(test::ext(9223372036854775807.0L - 1024.0L)), 9223372036854774783LL);
    expectMathError([] { truncToInt64(test::ext(9223372036854775808.0L)); }, "Invalid floating point operation");
    expectMathError([] { truncToInt64(test::ext(std::nanl(""))); }, "Invalid floating point operation");
}

TEST(CheckedMath, IntegerFaultsAreErrorsNeverWrappedValues)
{
    EXPECT_EQ(intDivide(31, 3), 10);
    EXPECT_EQ(intDivide(-7, 2), -3);
    expectMathError([] { intDivide(5, 0); }, "Division by zero");
    expectMathError([] { intDivide(std::numeric_limits<qint32>::min(), -1); }, "Integer overflow");
    EXPECT_EQ(checkedAdd(2147483646, 1), 2147483647);
    expectMathError([] { checkedAdd(2147483647, 1); }, "Integer overflow");
    expectMathError([] { checkedAdd(-2147483647 - 1, -1); }, "Integer overflow");
    EXPECT_EQ(checkedMultiply(-46341, 46340), -2147441940);
    expectMathError([] { checkedMultiply(46341, 46341); }, "Integer overflow");
    EXPECT_EQ(narrowToInt32(-2147483648LL), std::numeric_limits<qint32>::min());
    expectMathError([] { narrowToInt32(2147483648LL); }, "Integer overflow");
}

} // namespace
} // namespace kitwork
