// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The calculator's one core call: the defence, then the Tell figures or the
// own army's points and the verdict, written into the page's record.

#include "calc/calculator.h"

#include "platform/errors.h"

#include "expect_error.h"

#include <gtest/gtest.h>

#include <optional>

namespace kitwork {
namespace {

// The page as the window opens it, with this many opponent's soldiers.
CalculatorInput startPage(const char *soldiers, CalcMode mode)
{
    // The own race, the opponent's race and the switches keep their defaults. With them, twenty
    // soldiers give a defence of 24, and an own elite unit counts 6, an offensive unit 3 and a
    // soldier 1.
    CalculatorInput in;
    in.mode = mode;
    in.defence.soldiers = QString::fromLatin1(soldiers);
    in.defence.defensive = QStringLiteral("0");
    in.defence.elite = QStringLiteral("0");
    in.defence.guardPercent = QStringLiteral("10");
    in.defence.strongholdPercent = QStringLiteral("10");
    in.army = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    return in;
}

// Guard stations and strongholds at 0, Random and protection off: the
// defence is the army's base points.
CalculatorInput bare(const char *soldiers, CalcMode mode)
{
    // It builds on startPage, so mode, soldiers and the zero army come from there, and only what
    // would alter the base points is overridden.
    CalculatorInput in = startPage(soldiers, mode);
    in.defence.guardPercent = QStringLiteral("0");
    in.defence.strongholdPercent = QStringLiteral("0");
    in.defence.switches.random = false;
    in.defence.switches.protect = false;
    return in;
}

// An empty member is an expectation too: the record must hold nothing there. A row written as {}
// therefore demands a record with no figure at all.
struct Expected {
    std::optional<qint32> defence;
    std::optional<TellFigures> figures;
    std::optional<qint32> own;
    std::optional<bool> able;
};

// The helper is also used after a throw, so it takes finished as an argument and compares whatever
// the run left behind.
void expectRecord(const Calculation &found, CalcMode mode, bool finished, const Expected &e)
{
    EXPECT_EQ(found.mode, mode);
    EXPECT_EQ(found.finished, finished);
    EXPECT_EQ(found.defence, e.defence);
    // Both sides must agree on having figures before they are dereferenced below. ASSERT_EQ leaves
    // only this helper, not the calling test.
    ASSERT_EQ(found.figures.has_value(), e.figures.has_value());
    if (e.figures) {
        EXPECT_EQ(found.figures->elite, e.figures->elite);
        EXPECT_EQ(found.figures->offensive, e.figures->offensive);
        EXPECT_EQ(found.figures->soldiers, e.figures->soldiers);
    }
    EXPECT_EQ(found.own, e.own);
    EXPECT_EQ(found.able, e.able);
}

struct RunCase {
    const char *name;
    CalculatorInput input;
    Expected expected;
};

// The input is taken by value, so each row changes its own copy. The plain function pointer
// accepts only lambdas that capture nothing.
CalculatorInput with(CalculatorInput in, void (*change)(CalculatorInput &))
{
    change(in);
    return in;
}

// Text that is no number is not a fault: the run still finishes and just leaves the dependent
// parts empty. The verdict needs both the defence and the own points, so it is missing when either
// is.
TEST(Calculator, EachModeFillsItsOwnPartOfTheRecord)
{
    const RunCase cases[] = {
        {"tell: twenty soldiers", startPage("20", CalcMode::Tell), {24, TellFigures{5, 9, 25}, {}, {}}},
        {"tell: the player's race divides",
         with(startPage("20", CalcMode::Tell), [](CalculatorInput &in) { in.youRace = Elf; }),
         {24, TellFigures{9, 7, 25}, {}, {}}},
        {"tell: no number leaves neither defence nor figures",
         with(startPage("20", CalcMode::Tell), [](CalculatorInput &in) { in.defence.defensive = "12a"; }),
         {}},
        {"check: a tie gets through",
         with(startPage("20", CalcMode::Check), [](CalculatorInput &in) { in.army.elite = "4"; }),
         {24, {}, 24, true}},
        {"check: one point short",
         with(startPage("20", CalcMode::Check),
              [](CalculatorInput &in) {
                  // The order is elite, offensive, soldiers: 3 * 6 + 1 * 3 + 2 = 23, one less than
                  // the defence of 24.
                  in.army = {"3", "1", "2"};
              }),
         {24, {}, 23, false}},
        {"check: an empty own field leaves the defence but no verdict",
         with(startPage("20", CalcMode::Check), [](CalculatorInput &in) { in.army.soldiers = ""; }),
         {24, {}, {}, {}}},
        {"check: the own army is read even without a defence",
         with(startPage("20", CalcMode::Check),
              [](CalculatorInput &in) {
                  // The bad percentage removes the defence, but the own points must still come out
                  // as 4 * 6 = 24.
                  in.defence.guardPercent = "x";
                  in.army.elite = "4";
              }),
         {{}, {}, 24, {}}},
        {"check: neither side a number",
         with(startPage("20", CalcMode::Check),
              [](CalculatorInput &in) {
                  in.defence.soldiers = "x";
                  in.army.offensive = "y";
              }),
         {}},
    };
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        Calculation found;
        calculate(c.input, found);
        expectRecord(found, c.input.mode, true, c.expected);
    }
}

// A fault after the defence leaves the record unfinished with what came
// before it; the page then shows none of it.
TEST(Calculator, FiguresBeyond32BitsStopTheRunWithTheDefenceFound)
{
    // The largest defence plus one does not fit, and a billion elite units at 6 points make
    // 6000000000. In the last row 2000000000 * 1.15 is already too large, so not even the defence
    // is stored.
    const RunCase cases[] = {
        {"tell: the largest defence has no soldier figure",
         bare("2147483647", CalcMode::Tell),
         {2147483647, {}, {}, {}}},
        {"check: own points overflow",
         with(bare("5", CalcMode::Check), [](CalculatorInput &in) { in.army.elite = "1000000000"; }),
         {5, {}, {}, {}}},
        {"the defence itself overflows", startPage("2000000000", CalcMode::Tell), {}},
    };
    for (const RunCase &c : cases) {
        SCOPED_TRACE(c.name);
        // The record is passed by reference and lives outside the throwing lambda, so what was
        // written before the error can be inspected afterwards.
        Calculation found;
        EXPECT_TRUE(test::raises<MathError>([&] { calculate(c.input, found); }, msg::intOverflow));
        expectRecord(found, c.input.mode, false, c.expected);
    }
}

// One record is reused on purpose, through a run that throws and a run that merely lacks a number.
// Neither may show a value from the run before.
TEST(Calculator, ARunForgetsWhatTheRecordHeldBefore)
{
    Calculation found;
    calculate(startPage("20", CalcMode::Tell), found);
    // Without figures from the first run, their absence after the second would prove nothing.
    ASSERT_TRUE(found.figures);
    EXPECT_THROW(calculate(bare("2147483647", CalcMode::Tell), found), MathError);
    expectRecord(found, CalcMode::Tell, false, {2147483647, {}, {}, {}});

    // This run fills own and able, so that the next one, whose elite count is no number, has
    // something to clear.
    calculate(with(startPage("20", CalcMode::Check), [](CalculatorInput &in) { in.army.elite = "4"; }),
              found);
    calculate(with(startPage("20", CalcMode::Check), [](CalculatorInput &in) { in.army.elite = "z"; }),
              found);
    expectRecord(found, CalcMode::Check, true, {24, {}, {}, {}});
}

// The two values lie just outside either end of the table. The own race is used only after the
// defence is found, so 24 is in the record although the run is unfinished.
TEST(Calculator, RaceOutsideTheTableIsARangeError)
{
    for (const int race : {-1, int(NumberOfRaces)}) {
        SCOPED_TRACE(race);
        CalculatorInput in = startPage("20", CalcMode::Tell);
        in.youRace = race;
        Calculation found;
        EXPECT_THROW(calculate(in, found), RangeError);
        expectRecord(found, CalcMode::Tell, false, {24, {}, {}, {}});
    }
}

} // namespace
} // namespace kitwork
