// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/defence_math.h"

#include "platform/errors.h"

#include "defence_chain.h"
#include "expect_error.h"
#include "extended_printer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kitwork {
namespace {

// Only random and protect are cleared, as the other switches already start where their factor is
// 1. A test then sets just the modifiers it needs.
Switches neutral()
{
    Switches s;
    s.random = false;
    s.protect = false;
    return s;
}

// The literals spell out the nearest single-precision values in full, so EXPECT_EQ compares exact
// bits. These tiny errors decide later truncations: the guard factor is just below 1.3, the
// strongholds factor just above 1/1.3.
TEST(CalcFactors, ExactSinglePrecisionValues)
{
    EXPECT_EQ(guardFactor(10.0f), 1.2999999523162841796875f);
    EXPECT_EQ(strongholdsFactor(10.0f), 0.769230782985687255859375f);
    EXPECT_EQ(guardFactor(0.0f), 1.0f);
    EXPECT_EQ(strongholdsFactor(0.0f), 1.0f);
    // Rounds differently when 0.01 is taken in extended rather than double
    // precision.
    EXPECT_EQ(guardFactor(-0x1.ffffaep+0f), 0x1.e147b2p-1f);

    // Random is not set here because it starts switched on, which the 1.15 expected below relies
    // on. The own side's factors are above 1 too; they lower the defence because the product
    // divides by them.
    Switches all;
    all.raze = all.oppRegent = all.youRegent = true;
    all.oppRelation = Peace;
    all.youRelation = AtWar;
    const Factors f = factorsFor(10.0f, 10.0f, all);
    EXPECT_EQ(f.random, 1.14999997615814208984375f);
    EXPECT_EQ(f.raze, 1.14999997615814208984375f);
    EXPECT_EQ(f.oppRelation, 1.2000000476837158203125f);
    EXPECT_EQ(f.oppRegent, 1.10000002384185791015625f);
    EXPECT_EQ(f.youRegent, 1.10000002384185791015625f);
    EXPECT_EQ(f.youRelation, 1.10000002384185791015625f);
}

// The two sides read a relation differently: war counts only for the own side, peace and
// unfriendliness only for the opponent. A value outside the named ones, such as 4, must also give
// 1 and not fail.
TEST(CalcFactors, RelationsThatCountNothing)
{
    const int oppNeutral[] = {NoneChosen, NoRelation, AtWar, 4};
    for (int relation : oppNeutral)
        EXPECT_EQ(oppRelationFactor(relation), 1.0f) << relation;
    const int youNeutral[] = {NoneChosen, NoRelation, Peace, Unfriendly, 4};
    for (int relation : youNeutral)
        EXPECT_EQ(youRelationFactor(relation), 1.0f) << relation;
}

// There is no lower limit, so a negative percentage passes through unchanged and can lower the
// defence.
TEST(CalcFactors, CapsApplyAboveTenOnly)
{
    EXPECT_EQ(capPercent(10.5f), 10.0f);
    EXPECT_EQ(capPercent(10.0f), 10.0f);
    EXPECT_EQ(capPercent(9.5f), 9.5f);
    EXPECT_EQ(capPercent(-1000.0f), -1000.0f);
}

// On paper 20 * 1.3 / 1.3 * 1.15 is 23, but the rounded factors give about 22.99999909, which the
// cut turns into 22.
TEST(CalcProduct, TwentySoldiersStayBelow23)
{
    Switches s;
    s.protect = false;
    const Extended x = defenceProduct(20, factorsFor(10.0f, 10.0f, s));
    EXPECT_GT(x, test::decimal("22.9999990"));
    EXPECT_LT(x, test::decimal("22.9999991"));
    EXPECT_EQ(totalDefence(20, 10.0f, 10.0f, s), 22);
}

TEST(CalcProduct, OrcArmyBeforeProtection)
{
    Switches s;
    s.protect = false;
    EXPECT_EQ(totalDefence(2900, 10.0f, 10.0f, s), 3334);
}

// Two factors of 1.1 multiply and two divide, so on paper 109 comes back unchanged. One rounding
// below it is enough for the cut to give 108.
TEST(CalcProduct, ExtendedOrderDiffersFromDouble)
{
    Switches s = neutral();
    s.oppRelation = Unfriendly;
    s.oppRegent = s.youRegent = true;
    s.youRelation = AtWar;
    const Factors f = factorsFor(0.0f, 0.0f, s);

    // The same chain in double precision: the case only means something if
    // it lands on the other side of 109.
    EXPECT_EQ(static_cast<qint32>(test::defenceChain(109.0, f)), 108);

    EXPECT_EQ(truncToInt32(defenceProduct(109, f)), 109);
}

// The range applies after the fraction is dropped, so 2147483647.999 still fits.
TEST(CalcTruncation, CutsTowardZeroWithin32Bits)
{
    const struct {
        const char *value;
        qint32 expected;
    } cases[] = {
        {"22.9999990908", 22}, {"-5.7499997727", -5},          {"0.999", 0},
        {"-0.999", 0},         {"2147483647.999", 2147483647}, {"-2147483648.999", -2147483647 - 1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(truncToInt32(test::decimal(c.value)), c.expected) << c.value;
}

TEST(CalcTruncation, BeyondThirtyTwoBitsIsAnOverflow)
{
    // NaN is listed because it compares false with every bound, so a check that only looks for
    // values too large or too small would let it pass.
    const Extended cases[] = {test::decimal("2147483648"), test::decimal("-2147483649"),
                              test::decimal("1e30"), test::decimal("-1e30"),
                              Extended(std::numeric_limits<double>::quiet_NaN())};
    for (const Extended &value : cases) {
        EXPECT_TRUE(test::raises<MathError>([&] { truncToInt32(value); }, msg::intOverflow))
            << ::testing::PrintToString(value);
    }
}

TEST(CalcProtection, AddsATenthOfTheWholeNumber)
{
    // 1952257861 is the last input that fits: its tenth is 195225786 and the sum is exactly
    // 2147483647. Between -9 and 9 the tenth is 0.
    const qint32 samples[] = {22, 100, -15, 0, 9, -9, 1952257861, -1952257861};
    const qint32 expected[] = {24, 110, -16, 0, 9, -9, 2147483647, -2147483647};
    for (std::size_t i = 0; i < std::size(samples); ++i)
        EXPECT_EQ(applyProtection(samples[i]), expected[i]) << samples[i];
    // Exhaustively near zero and sparsely across the whole range.
    for (qint32 d = -100000; d <= 100000; ++d)
        ASSERT_EQ(applyProtection(d), d + d / 10) << d;
    // The step ends in 1, so the last digit changes from sample to sample and the cut of d / 10
    // meets different remainders. The expected sum is formed in 64 bits.
    for (qint64 d = -1952257861; d <= 1952257861; d += 9999991)
        ASSERT_EQ(applyProtection(qint32(d)), qint32(d + d / 10)) << d;
}

TEST(CalcProtection, ResultBeyond32BitsIsAnOverflow)
{
    EXPECT_THROW(applyProtection(1952257862), MathError);
    EXPECT_THROW(applyProtection(std::numeric_limits<qint32>::min()), MathError);
}

TEST(CalcProtection, AppliesToTheWholeNumberNotToTheProduct)
{
    // X = 22.99999909...: protecting X would give 25, protecting D gives 24.
    Switches s;
    // Protect starts switched on, so 22 gains 2; the same call with it off gives 22 above.
    EXPECT_EQ(totalDefence(20, 10.0f, 10.0f, s), 24);
}

} // namespace
} // namespace kitwork
