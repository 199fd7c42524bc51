// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "platform/x87_precision.h"

#include "platform/checked_math.h"
#include "platform/numbers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace kitwork {
namespace {

// Divides at run time, so the unit's current setting rounds the quotient.
long double thirdAtRunTime()
{
    volatile long double one = 1;
    volatile long double three = 3;
    return one / three;
}

// Leaves the unit as the test found it, whatever the test set.
class X87PrecisionTest : public ::testing::TestWithParam<X87Precision> {
protected:
    void SetUp() override { m_before = x87Precision(); }
    void TearDown() override { setX87Precision(m_before); }

private:
    X87Precision m_before = X87Precision::Extended;
};

TEST_P(X87PrecisionTest, TheSettingRoundsEveryResult)
{
    setX87Precision(GetParam());
    ASSERT_EQ(x87Precision(), GetParam());
    const long double third = thirdAtRunTime();
    switch (GetParam()) {
    case X87Precision::Single:
        EXPECT_EQ(third, static_cast<long double>(1.0f / 3.0f));
        break;
    case X87Precision::Double:
        EXPECT_EQ(third, static_cast<long double>(1.0 / 3.0));
        break;
    case X87Precision::Extended:
        EXPECT_EQ(third, 1.0L / 3.0L);
        break;
    }
}

TEST_P(X87PrecisionTest, ScopeComputesAtSixtyFourBitsAndRestoresTheCallers)
{
    setX87Precision(GetParam());
    {
        ExtendedPrecision scope;
        EXPECT_EQ(x87Precision(), X87Precision::Extended);
        EXPECT_EQ(thirdAtRunTime(), 1.0L / 3.0L);
        {
            ExtendedPrecision nested;
            EXPECT_EQ(x87Precision(), X87Precision::Extended);
        }
        EXPECT_EQ(x87Precision(), X87Precision::Extended);
    }
    EXPECT_EQ(x87Precision(), GetParam());
}

TEST_P(X87PrecisionTest, AnErrorLeavingTheScopeRestoresTheCallers)
{
    setX87Precision(GetParam());
    EXPECT_THROW(
        {
            ExtendedPrecision scope;
            throw std::runtime_error("stop");
        },
        std::runtime_error);
    EXPECT_EQ(x87Precision(), GetParam());
}

// The number helpers read, divide and print at 64 bits whatever the caller
// left: each case would come out otherwise at 53 or 24 bits.
TEST_P(X87PrecisionTest, NumberHelpersWorkAtSixtyFourBitsAndRestoreTheCallers)
{
    setX87Precision(GetParam());
    EXPECT_EQ(checkedDivide(1, 3), 1.0L / 3.0L);
    EXPECT_EQ(checkedDivide(16777217, 1), 16777217.0L);
    EXPECT_EQ(strToReal(u"0.1", u'.'), 0.1L);
    EXPECT_EQ(strToReal(u"1E-1", u'.'), 0.1L);
    EXPECT_EQ(formatGeneral(16777217.0L / 3.0L, u'.'), QStringLiteral("5592405.66666667"));
    EXPECT_EQ(x87Precision(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Preset, X87PrecisionTest,
                         ::testing::Values(X87Precision::Single, X87Precision::Double,
                                           X87Precision::Extended),
                         [](const ::testing::TestParamInfo<X87Precision> &info) {
                             return std::to_string(static_cast<int>(info.param)) + "bit";
                         });

} // namespace
} // namespace kitwork
