// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Windows and the DLLs it loads may leave the x87 unit rounding to 53 or 24
// bits. The program's extended numbers do not use the unit, so its setting
// must change no figure; and the program must leave the caller's setting as
// it found it.

#include "platform/checked_math.h"
#include "platform/numbers.h"

#include "extended_printer.h"
#include "qt_printers.h"
#include "x87_unit.h"

#include <gtest/gtest.h>

namespace kitwork {
namespace {

#if KITWORK_TEST_X87

using test::X87Precision;

// Divides at run time, so the unit's current setting rounds the quotient.
long double thirdAtRunTime()
{
    volatile long double one = 1;
    volatile long double three = 3;
    return one / three;
}

class X87SettingTest : public ::testing::TestWithParam<X87Precision> {
protected:
    void SetUp() override { m_before = test::x87Precision(); }
    void TearDown() override { test::setX87Precision(m_before); }

private:
    X87Precision m_before = X87Precision::Extended;
};

// Without this the test below would prove nothing.
TEST_P(X87SettingTest, TheSettingRoundsTheUnitsResults)
{
    test::setX87Precision(GetParam());
    ASSERT_EQ(test::x87Precision(), GetParam());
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

// Each case would come out otherwise if the unit's setting rounded it.
TEST_P(X87SettingTest, NumberHelpersGiveSixtyFourBitFiguresAndLeaveTheSetting)
{
    test::setX87Precision(GetParam());
    EXPECT_EQ(checkedDivide(1, 3), test::portable(1.0L / 3.0L));
    EXPECT_EQ(checkedDivide(16777217, 1), test::portable(16777217.0L));
    EXPECT_EQ(Extended(0.1) * Extended(3) + 1, test::portable(static_cast<long double>(0.1) * 3 + 1));
    EXPECT_EQ(toSingle(checkedDivide(16777217, 3)), float(16777217.0L / 3));
    EXPECT_EQ(strToReal(u"0.1", u'.'), test::portable(0.1L));
    EXPECT_EQ(strToReal(u"1E-1", u'.'), test::portable(0.1L));
    EXPECT_EQ(strToReal(u"0.12345678901234567890123456789", u'.'),
              test::portable(0.12345678901234567890123456789L));
    EXPECT_EQ(formatGeneral(test::portable(16777217.0L / 3.0L), u'.'), QStringLiteral("5592405.66666667"));
    EXPECT_EQ(test::x87Precision(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Preset, X87SettingTest,
                         ::testing::Values(X87Precision::Single, X87Precision::Double,
                                           X87Precision::Extended),
                         [](const ::testing::TestParamInfo<X87Precision> &info) {
                             return test::precisionName(info.param);
                         });

#else

TEST(X87SettingTest, NeedsAnX87Unit)
{
    GTEST_SKIP() << "this processor has no x87 unit whose setting could change a figure";
}

#endif

} // namespace
} // namespace kitwork
