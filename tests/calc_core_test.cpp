// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/calculation.h"

#include "platform/errors.h"

#include "expect_error.h"

#include "x87_unit.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace kitwork {
namespace {

// The page as the window opens it: Avian opponent, no army, guard stations
// and strongholds at 10, Random and the protection spell checked.
DefenceInput startPage()
{
    // The switches are left alone, since their defaults already have Random and protection on and
    // no other modifier in effect.
    DefenceInput in;
    in.oppRace = Avian;
    in.soldiers = QStringLiteral("0");
    in.defensive = QStringLiteral("0");
    in.elite = QStringLiteral("0");
    in.guardPercent = QStringLiteral("10");
    in.strongholdPercent = QStringLiteral("10");
    return in;
}

// Guard stations and strongholds at 0, Random and protection off: only the
// army and the one modifier under test count.
DefenceInput bare(const char *soldiers)
{
    // With every factor at 1 and no protection, bare("100") gives 100, so a case shows the effect
    // of its single change directly.
    DefenceInput in = startPage();
    in.soldiers = QString::fromLatin1(soldiers);
    in.guardPercent = QStringLiteral("0");
    in.strongholdPercent = QStringLiteral("0");
    in.switches.random = false;
    in.switches.protect = false;
    return in;
}

// Each case must produce a figure; input that gives none or throws has its own tests further down.
struct DefenceCase {
    const char *name;
    DefenceInput input;
    qint32 expected;
};

// Working on a copy lets every case start from the same page without affecting the others.
DefenceInput with(DefenceInput in, void (*change)(DefenceInput &))
{
    change(in);
    return in;
}

// Two tests share this list, one at the precision it finds and one at narrower presets, so a case
// added here is checked in both.
std::vector<DefenceCase> defenceCases()
{
    // Each figure is the base points times the modifiers, cut toward zero, then a tenth of that
    // whole number if protection is on. Ten soldiers give just under 11.5, cut to 11, plus 1 makes
    // 12. For -5 soldiers about -5.75 is cut to -5, whose tenth is 0.
    return {
        {"twenty soldiers fall just short of 23 before protection",
         with(startPage(), [](DefenceInput &in) { in.soldiers = "20"; }), 24},
        {"ten soldiers", with(startPage(), [](DefenceInput &in) { in.soldiers = "10"; }), 12},
        {"orc army counts 3 per hammerthrower and 2 per ogre",
         with(startPage(),
              [](DefenceInput &in) {
                  // The base is 1000 + 500 * 3 + 200 * 2 = 2900. The modifiers bring it just under
                  // 3335, cut to 3334, and protection adds 333.
                  in.oppRace = Orc;
                  in.soldiers = "1000";
                  in.defensive = "500";
                  in.elite = "200";
              }),
         3667},
        {"no army at all", startPage(), 0},
        {"guard factor is a little under 1.3",
         with(bare("100"), [](DefenceInput &in) { in.guardPercent = "10"; }), 129},
        {"guard stations above 10 count as 10",
         with(bare("100"), [](DefenceInput &in) { in.guardPercent = "50"; }), 129},
        {"negative guard stations lower the defence",
         with(bare("100"), [](DefenceInput &in) { in.guardPercent = "-10"; }), 69},
        {"strongholds alone", with(bare("1000"), [](DefenceInput &in) { in.strongholdPercent = "10"; }), 769},
        {"strongholds above 10 count as 10",
         with(bare("1000"), [](DefenceInput &in) { in.strongholdPercent = "99"; }), 769},
        {"opponent at peace", with(bare("100"), [](DefenceInput &in) { in.switches.oppRelation = Peace; }),
         120},
        {"opponent unfriendly",
         with(bare("100"), [](DefenceInput &in) { in.switches.oppRelation = Unfriendly; }), 110},
        {"opponent at war adds nothing",
         with(bare("100"), [](DefenceInput &in) { in.switches.oppRelation = AtWar; }), 100},
        {"opponent regent", with(bare("100"), [](DefenceInput &in) { in.switches.oppRegent = true; }), 110},
        {"own regent", with(bare("100"), [](DefenceInput &in) { in.switches.youRegent = true; }), 90},
        {"own relation at war", with(bare("100"), [](DefenceInput &in) { in.switches.youRelation = AtWar; }),
         90},
        {"own relation at peace counts nothing",
         with(bare("100"), [](DefenceInput &in) { in.switches.youRelation = Peace; }), 100},
        {"raze attack", with(bare("100"), [](DefenceInput &in) { in.switches.raze = true; }), 86},
        {"whole modifier chain needs extended precision",
         with(bare("109"),
              [](DefenceInput &in) {
                  // The opponent's two factors of 1.1 multiply and the own two divide, so the
                  // exact answer is 109 again. Rounding the steps too narrowly lands just below it
                  // and gives 108.
                  in.switches.oppRelation = Unfriendly;
                  in.switches.oppRegent = true;
                  in.switches.youRegent = true;
                  in.switches.youRelation = AtWar;
              }),
         109},
        {"negative soldiers truncate toward zero",
         with(startPage(), [](DefenceInput &in) { in.soldiers = "-5"; }), -5},
        {"halfling defensive units are worth 4",
         with(bare("0"),
              [](DefenceInput &in) {
                  in.oppRace = Halfling;
                  in.defensive = "10";
              }),
         40},
        {"faery elite units are worth 8",
         with(bare("0"),
              [](DefenceInput &in) {
                  // One defensive unit at 3 points and one elite unit at 8 make 11, so swapping
                  // the two point values would not show here.
                  in.oppRace = Faery;
                  in.defensive = "1";
                  in.elite = "1";
              }),
         11},
        {"leading blanks and a sign are a number",
         with(startPage(), [](DefenceInput &in) { in.soldiers = "  +20"; }), 24},
        {"fractional guard stations", with(bare("1000"), [](DefenceInput &in) { in.guardPercent = "2.5"; }),
         1075},
    };
}

TEST(CalcDefence, FiguresOfTheCalculatorPage)
{
    for (const DefenceCase &c : defenceCases()) {
        SCOPED_TRACE(c.name);
        const std::optional<qint32> d = calculateDefence(c.input, u'.');
        // The value is dereferenced next, so a missing figure has to end the test here.
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, c.expected);
    }
}

// Windows and the DLLs it loads may leave the x87 unit rounding to 53 or 24
// bits; the figures must not depend on that, and the caller gets its own
// setting back.
TEST(CalcDefence, FiguresHoldWhateverPrecisionTheCallerLeft)
{
#if KITWORK_TEST_X87
    using test::X87Precision;
    // The setting belongs to the thread and would carry over into later tests, so it is kept for
    // restoring.
    const X87Precision before = test::x87Precision();
    for (X87Precision preset : {X87Precision::Single, X87Precision::Double}) {
        for (const DefenceCase &c : defenceCases()) {
            SCOPED_TRACE(std::string(c.name) + " at " + test::precisionName(preset));
            // The preset is loaded again for each case because the end of the previous one put the
            // old setting back.
            test::setX87Precision(preset);
            const std::optional<qint32> d = calculateDefence(c.input, u'.');
            // This has to be read before the restore below, or it would only show the test's own
            // setting.
            const X87Precision after = test::x87Precision();
            // The restore comes before the assertions because a failing ASSERT_TRUE returns at
            // once and would leave the thread at the narrow setting.
            test::setX87Precision(before);
            ASSERT_TRUE(d.has_value());
            EXPECT_EQ(*d, c.expected);
            EXPECT_EQ(after, preset);
        }
    }
#else
    // The test reports itself as skipped, so a run without the x87 unit does not look like a pass.
    GTEST_SKIP() << "this processor has no x87 unit whose setting could change a figure";
#endif
}

// The separator comes from the caller. "2,5" gives 1000 * 1.075 = 1075 with a comma, and no
// figure, rather than an error, when the point is expected.
TEST(CalcDefence, PercentagesUseTheGivenDecimalSeparator)
{
    DefenceInput in = bare("1000");
    in.guardPercent = QStringLiteral("2,5");
    EXPECT_EQ(calculateDefence(in, u','), std::optional<qint32>(1075));
    EXPECT_EQ(calculateDefence(in, u'.'), std::nullopt);
}

// The change is applied to a start page that would otherwise give a figure. The same struct serves
// the missing-figure cases and the overflow cases below.
struct ConversionCase {
    const char *name;
    void (*change)(DefenceInput &);
};

// Bad text gives an empty result and does not throw. A count of 2147483648 belongs here as well:
// it fails while being read as a 32-bit number, whereas a sum or product that grows too large
// throws MathError.
TEST(CalcDefence, TextThatIsNoNumberGivesNoFigure)
{
    const ConversionCase cases[] = {
        {"letters behind the digits", [](DefenceInput &in) { in.defensive = "12a"; }},
        {"hexadecimal with a dollar", [](DefenceInput &in) { in.soldiers = "$1F"; }},
        {"hexadecimal with 0x", [](DefenceInput &in) { in.elite = "0x10"; }},
        {"blanks only", [](DefenceInput &in) { in.soldiers = " "; }},
        {"trailing blank on a count", [](DefenceInput &in) { in.soldiers = "5 "; }},
        {"exponent in a count", [](DefenceInput &in) { in.soldiers = "1e2"; }},
        {"count beyond 32 bits", [](DefenceInput &in) { in.elite = "2147483648"; }},
        {"empty guard stations", [](DefenceInput &in) { in.guardPercent = ""; }},
        {"empty strongholds", [](DefenceInput &in) { in.strongholdPercent = ""; }},
        {"comma where the point belongs", [](DefenceInput &in) { in.guardPercent = "2,5"; }},
        {"percent sign", [](DefenceInput &in) { in.strongholdPercent = "10%"; }},
        {"exponent without digits", [](DefenceInput &in) { in.guardPercent = "1e"; }},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.name);
        DefenceInput in = startPage();
        // Twenty soldiers would give 24, so an empty result can only come from the row's change.
        // That change must come after this line, since some rows replace the soldiers.
        in.soldiers = QStringLiteral("20");
        c.change(in);
        EXPECT_EQ(calculateDefence(in, u'.'), std::nullopt);
    }
}

TEST(CalcDefence, ReadingStopsAtTheFirstField)
{
    // A guard figure beyond the single range is an arithmetic fault when it
    // is read; behind a failed count it must not be read at all.
    DefenceInput in = startPage();
    // The largest single-precision value is about 3.4e38, so 1e39 is well-formed text that
    // overflows on conversion.
    in.guardPercent = QStringLiteral("1e39");
    in.defensive = QStringLiteral("12a");
    EXPECT_EQ(calculateDefence(in, u'.'), std::nullopt);

    // With the count repaired, reading gets as far as the guard stations and the fault appears,
    // which shows that the first call really stopped earlier.
    in.defensive = QStringLiteral("0");
    EXPECT_TRUE(test::raises<MathError>([&] { calculateDefence(in, u'.'); }, msg::floatOverflow))
        << "a guard figure beyond the single range";
}

// The rows overflow at different stages: 2147483647 + 1 in the base points, 2000000000 * 1.15 in
// the product. The message is checked too, because a floating-point overflow also raises
// MathError.
TEST(CalcDefence, FiguresBeyond32BitsAreAnError)
{
    const ConversionCase cases[] = {
        {"soldiers and defensive units overflow the base",
         [](DefenceInput &in) {
             in.soldiers = "2147483647";
             in.defensive = "1";
         }},
        {"elite units times their points overflow", [](DefenceInput &in) { in.elite = "1000000000"; }},
        {"modifiers push the product past 32 bits", [](DefenceInput &in) { in.soldiers = "2000000000"; }},
        {"the most negative base with modifiers", [](DefenceInput &in) { in.soldiers = "-2147483648"; }},
        {"huge negative guard stations", [](DefenceInput &in) { in.guardPercent = "-1e30"; }},
        {"protection pushes past 32 bits",
         [](DefenceInput &in) {
             // With every other modifier off, the product stays at 2000000000 and fits. Only the
             // added tenth, 200000000, takes it past 2147483647.
             in.soldiers = "2000000000";
             in.guardPercent = "0";
             in.strongholdPercent = "0";
             in.switches.random = false;
         }},
    };
    for (const ConversionCase &c : cases) {
        SCOPED_TRACE(c.name);
        DefenceInput in = startPage();
        // The single soldier matters for the guard station row: with no army the product would be
        // 0 however large the factor, and nothing would overflow.
        in.soldiers = QStringLiteral("1");
        c.change(in);
        EXPECT_TRUE(test::raises<MathError>([&] { calculateDefence(in, u'.'); }, msg::intOverflow));
    }
}

// Both neighbours of the valid range are tried, -1 and RaceCount itself. A race outside it must
// throw, not read past the table or give an empty result.
TEST(CalcDefence, RaceOutsideTheTableIsARangeError)
{
    DefenceInput in = startPage();
    for (int race : {-1, RaceCount}) {
        in.oppRace = race;
        EXPECT_THROW(calculateDefence(in, u'.'), RangeError) << race;
    }
}

// A null string counts as empty. Anything else passes through unchanged, so a blank is not quietly
// turned into 0 but fails later as text that is no number.
TEST(CalcDefence, OnlyExactlyEmptyCountsBecomeZero)
{
    EXPECT_EQ(countOrZero(QString()), QStringLiteral("0"));
    EXPECT_EQ(countOrZero(QStringLiteral(" ")), QStringLiteral(" "));
    EXPECT_EQ(countOrZero(QStringLiteral("12a")), QStringLiteral("12a"));
}

// The expected figures are listed as elite, offensive, soldiers, the order in which TellFigures is
// filled.
struct TellCase {
    const char *name;
    int youRace;
    qint32 defence;
    TellFigures expected;
};

// Each figure is the defence divided by the unit's points, cut toward zero, plus 1. For Avian, 24
// / 6 + 1 = 5 and 24 / 3 + 1 = 9. At -5 the divisions give 0, -1 and -5, hence 1, 0 and -4.
TEST(CalcTell, UnitsNeededPerRace)
{
    const TellCase cases[] = {
        {"avian, the twenty-soldier defence", Avian, 24, {5, 9, 25}},
        {"dwarf", Dwarf, 24, {5, 9, 25}},
        {"elf elite worth 3 and offensive unit 4", Elf, 24, {9, 7, 25}},
        {"faery elite worth no more than a soldier", Faery, 24, {25, 9, 25}},
        {"halfling", Halfling, 24, {7, 9, 25}},
        {"human", Human, 24, {5, 9, 25}},
        {"orc", Orc, 24, {4, 9, 25}},
        {"no defence needs one of each", Avian, 0, {1, 1, 1}},
        {"an exact multiple still needs one more", Orc, 70, {11, 24, 71}},
        {"negative defence divides toward zero", Avian, -5, {1, 0, -4}},
    };
    for (const TellCase &c : cases) {
        SCOPED_TRACE(c.name);
        const TellFigures f = tellFigures(c.defence, c.youRace);
        EXPECT_EQ(f.elite, c.expected.elite);
        EXPECT_EQ(f.offensive, c.expected.offensive);
        EXPECT_EQ(f.soldiers, c.expected.soldiers);
    }
}

// A soldier counts 1 point, so this figure is the defence plus one, and 2147483647 leaves no room
// for that.
TEST(CalcTell, LargestDefenceOverflowsTheSoldierFigure)
{
    EXPECT_TRUE(test::raises<MathError>([] { tellFigures(std::numeric_limits<qint32>::max(), Avian); },
                                        msg::intOverflow));
}

// No expected value means that the army's text cannot be read, which is different from an army
// worth 0 points.
struct ArmyCase {
    const char *name;
    int youRace;
    OwnArmy army;
    std::optional<qint32> expected;
};

// Three drakes, a harpy and two soldiers make 18 + 3 + 2 = 23. One unreadable field voids the
// whole sum, and an empty field is not taken as 0 here.
TEST(CalcCheck, OwnPoints)
{
    const ArmyCase cases[] = {
        {"four drakes", Avian, {"4", "0", "0"}, 24},
        {"three drakes, a harpy and two soldiers", Avian, {"3", "1", "2"}, 23},
        {"elf lords 3, heroes 4", Elf, {"1", "1", "1"}, 8},
        {"faery elite worth 1", Faery, {"10", "0", "0"}, 10},
        {"empty soldiers are no number", Avian, {"4", "0", ""}, std::nullopt},
        {"empty elite is no number", Avian, {"", "0", "0"}, std::nullopt},
        {"hexadecimal", Avian, {"0", "$10", "0"}, std::nullopt},
    };
    for (const ArmyCase &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ownPoints(c.army, c.youRace), c.expected);
    }
}

// The comparison is greater than or equal, so equal points succeed, even at 0 against 0.
TEST(CalcCheck, ATieGetsThrough)
{
    EXPECT_TRUE(ableToGetThrough(24, 24));
    EXPECT_FALSE(ableToGetThrough(23, 24));
    EXPECT_TRUE(ableToGetThrough(0, 0));
    EXPECT_TRUE(ableToGetThrough(0, -5));
}

TEST(CalcCheck, OwnPointsBeyond32BitsAreAnError)
{
    // The first army overflows in a single product, 400000000 * 6. In the second, 1800000000 and
    // 900000000 each fit and only their sum does not, so both steps need the check.
    const OwnArmy armies[] = {{"400000000", "0", "0"}, {"300000000", "300000000", "0"}};
    for (const OwnArmy &army : armies) {
        EXPECT_TRUE(test::raises<MathError>([&] { ownPoints(army, Avian); }, msg::intOverflow))
            << army.elite.toStdString();
    }
}

} // namespace
} // namespace kitwork
