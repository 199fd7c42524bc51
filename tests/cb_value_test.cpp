// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// The pieces a CB report is read with: value lines, the race line and the
// converter's own points per unit.

#include "cb/cb_convert.h"
#include "expect_error.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kitwork;

namespace {

// Checks the reading of single lines and the points arithmetic without a whole report. Text cases
// give the figure or race expected, or the error that must be raised, and the totals are then
// checked race by race and at the ends of the 32-bit range. Value lines follow two rules: up to
// four characters must be an integer as a whole, while longer lines may hold commas and trailing
// text.
struct ValueCase {
    const char *name;
    const char *line;
    qint32 expected;
};

TEST(CBValue, ReadsPlainAndCommaSeparatedFigures)
{
    // Length decides how strict the reading is: "12abc" has five characters and gives 12, while
    // "12ab" is an error in the next test. In "1,,234" the first comma is dropped and the second
    // ends the figure, leaving 1.
    const ValueCase cases[] = {
        {"short plain figure", "950", 950},
        {"four digits", "9999", 9999},
        {"short with leading space", " 99", 99},
        {"short negative", "-5", -5},
        {"thousands comma", "1,234", 1234},
        {"two thousands commas", "12,345,678", 12345678},
        {"space ends the figure", "12 345", 12},
        {"letters end the figure", "12abc", 12},
        {"no digits at all", "abcde", 0},
        {"second comma of a pair is kept and ends the figure", "1,,234", 1},
        {"text after the figure", "1,000 soldiers", 1000},
        {"more than eleven characters before the figure", "            950", 950},
        {"largest 32-bit figure", "2,147,483,647", std::numeric_limits<qint32>::max()},
        {"smallest 32-bit figure", "-2,147,483,648", std::numeric_limits<qint32>::min()},
    };
    for (const ValueCase &c : cases)
        EXPECT_EQ(readCBValue(QString::fromUtf8(c.line)), c.expected) << c.name;
}

TEST(CBValue, ShortLineThatIsNotAnIntegerNamesTheLine)
{
    // "1,23" fails because it has only four characters, too few for commas to be accepted.
    const char *lines[] = {"12ab", "", "1,23", " ", "+"};
    for (const char *line : lines) {
        EXPECT_TRUE(test::raises<ConvertError>([&] { readCBValue(QString::fromUtf8(line)); },
                                               QStringLiteral("'%1' is not a valid integer value").arg(line)))
            << "'" << line << "'";
    }
}

TEST(CBValue, LongLineEndingWithCommaIsARangeError)
{
    // A comma is dealt with together with the character after it. Here the last comma has none,
    // which in ",,,,," is the fifth after two pairs.
    for (const char *line : {"1,234,", ",,,,,"})
        EXPECT_TRUE(test::raises<RangeError>([&] { readCBValue(QString::fromUtf8(line)); }, msg::rangeCheck))
            << line;
}

TEST(CBValue, FigureBeyond32BitsIsAnErrorNotAWrappedValue)
{
    // 4,294,967,297 is 2^32 + 1 and would come out as 1 if it wrapped. The last line is too large
    // even for 64 bits.
    const char *lines[] = {"2,147,483,648", "-2,147,483,649", "4,294,967,297", "123,456,789,012",
                           "99999999999999999999999999"};
    for (const char *line : lines) {
        EXPECT_TRUE(test::raises<ConvertError>([&] { readCBValue(QString::fromUtf8(line)); },
                                               QStringLiteral("'%1' is not a valid integer value").arg(line)))
            << line;
    }
}

TEST(CBRace, SeventhAndEighthCharactersDecide)
{
    struct Case {
        const char *line;
        std::optional<Race> expected;
    };
    // The sixth character plays no part, so "Race Xae" is Faery. Case and position do matter: a
    // second space moves "O" and "r" into the deciding places, and no race matches.
    const Case cases[] = {
        {"Race Avian", Avian},
        {"Race Dwarf", Dwarf},
        {"Race Elf", Elf},
        {"Race Faery", Faery},
        {"Race Halfling", Halfling},
        {"Race Human", Human},
        {"Race Orc", Orc},
        {"Race Xae", Faery},
        {"Race Xal", Halfling},
        {"Race AVIAN", std::nullopt},
        {"Race Gnome", std::nullopt},
        {"Race  Orc", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(cbRace(QString::fromUtf8(c.line)), c.expected) << c.line;
}

TEST(CBRace, MissingCharacterIsARangeError)
{
    // "Race Ha" has its seventh character, but an "a" there fits both Faery and Halfling, so the
    // missing eighth is needed.
    const char *lines[] = {"", "Race ", "Race O", "Race Ha"};
    for (const char *line : lines)
        EXPECT_THROW(cbRace(QString::fromUtf8(line)), RangeError) << "'" << line << "'";
}

// One soldier, ten defensive, a hundred elite and a thousand offensive units
// put each factor in its own decimal digit.
TEST(CBTotals, EachRaceCountsWithTheConvertersOwnFactors)
{
    struct Case {
        Race race;
        qint64 defence;
        qint64 offence;
    };
    // Halfling defence 831 reads as 1 per soldier, 3 per defensive and 8 per elite unit; its
    // offence 3101 as 1, 0, 1, and 3 per offensive unit.
    const Case cases[] = {
        {Avian, 331, 3601},    {Dwarf, 631, 3601}, {Elf, 631, 4301}, {Faery, 441, 3401},
        {Halfling, 831, 3101}, {Human, 431, 3501}, {Orc, 231, 3701},
    };
    // The summary's own race stays 0 throughout; the totals must follow the race passed as an
    // argument.
    const CBSummary army{1, 10, 100, 0};
    for (const Case &c : cases) {
        const CBTotals totals = cbTotals(c.race, army, 1000);
        EXPECT_EQ(totals.defence, c.defence) << "race " << c.race;
        EXPECT_EQ(totals.offence, c.offence) << "race " << c.race;
    }
}

// Like every table of the program, the factor table answers a number that
// is no race with the program's own range error.
TEST(CBFactorTable, NumberThatIsNoRaceIsARangeError)
{
    for (const int number : {-1, NumberOfRaces, 1000})
        EXPECT_TRUE(test::raises<RangeError>([&] { cbFactors(Race(number)); }, msg::rangeCheck)) << number;
}

TEST(CBTotals, LargeArmiesShowTheirTrueTotals)
{
    constexpr qint32 most = std::numeric_limits<qint32>::max();
    const CBTotals totals = cbTotals(Halfling, CBSummary{most, most, most, 0}, most);
    // The Halfling factors add up to 1 + 3 + 8 = 12. Widening to 64 bits before multiplying keeps
    // the expected value itself from overflowing.
    EXPECT_EQ(totals.defence, qint64(most) * 12);
    EXPECT_EQ(totals.offence, qint64(most) * 5);

    constexpr qint32 least = std::numeric_limits<qint32>::min();
    // The Orc offence factors add up to 1 + 0 + 7 + 3 = 11, so the most negative counts must also
    // keep their true total.
    EXPECT_EQ(cbTotals(Orc, CBSummary{least, least, least, 0}, least).offence, qint64(least) * 11);
}

} // namespace
