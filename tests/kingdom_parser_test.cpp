// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_display.h"
#include "kingdom/kingdom_parser.h"
#include "kingdom_pages.h"
#include "platform/errors.h"
#include "platform/text_lines.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace kitwork {
namespace {

using test::kingdomPage;
using test::ProvinceRow;

// Checks what convertKingdomPage stores from a good page: names, races and figures per slot, the
// totals and averages in slot 0, and the counts of races and dead provinces. Most tests build a
// page from rows, pass it through converted() and look at the table, some also at the texts
// kingdomCaptions makes from it. WatchedLines stands in for the page where the reading itself is
// under test. These three rows carry the oddities a page may have, such as words after a figure,
// leading blanks and a starred race.
const std::vector<ProvinceRow> threeProvinces = {
    {"Aldoria (M) ", "Human", "1200 acres", "123,456gc", "310"},
    {"Brightwater (F) ", "*Elf", "800", "88,000gc", "  295"},
    {"Coldharbour (M)", "Dwarf", "1000", "1,000,000gc", "300 fame"},
};

// Each call starts from a new table, so no test sees slots or rankings of another page. An error
// in the conversion is not caught here and fails the calling test.
KingdomTable converted(const QString &text)
{
    KingdomTable table;
    StringLines page(text);
    convertKingdomPage(page, table);
    return table;
}

TEST(KingdomParser, ReadsEveryBlockOfAThreeProvincePage)
{
    const KingdomTable t = converted(kingdomPage(threeProvinces));
    EXPECT_EQ(t.NrProv, 3);
    EXPECT_EQ(t.NrDead, 0);
    EXPECT_EQ(t.ProvName[1], "Aldoria (M) ");
    EXPECT_EQ(t.ProvName[3], "Coldharbour (M)");
    // Slot 0 holds totals and averages in the figure arrays but stays empty among the names.
    EXPECT_EQ(t.ProvName[0], "");
    EXPECT_EQ(t.ProvRace[1], 5);
    EXPECT_EQ(t.ProvRace[2], 2);
    EXPECT_EQ(t.ProvRace[3], 1);
    // The index is the race number: one Dwarf at 1, one Elf at 2 and one Human at 5.
    EXPECT_EQ((std::array<qint32, 7>{0, 1, 1, 0, 0, 1, 0}), t.RaceCount);
    EXPECT_EQ(t.ProvAcres[1], 1200.0f);
    EXPECT_EQ(t.ProvNW[1], 123456.0f);
    EXPECT_EQ(t.ProvNW[3], 1000000.0f);
    EXPECT_EQ(t.ProvFame[2], 295);
    EXPECT_EQ(t.ProvAcres[0], 3000.0f);
    EXPECT_EQ(t.ProvNW[0], 1211456.0f);
    // The quotient is worked out in double and rounded to float once, which is the exact value the
    // table must hold.
    EXPECT_EQ(t.ProvNWperAcre[1], float(123456.0 / 1200.0));
    EXPECT_EQ(t.ProvNWperAcre[0], float(1211456.0 / 3000.0));
    EXPECT_EQ(t.ProvFame[0], 301); // 905 / 3
}

TEST(KingdomParser, IgnoresLinesAfterTheFifthBlock)
{
    const QString page = kingdomPage(threeProvinces);
    const KingdomTable plain = converted(page);
    // The extra lines look like real ones, a dead mark and a name line with its closing ") ", so a
    // parser that searched the page for them instead of counting five blocks of N lines would
    // change its result.
    const KingdomTable trailed = converted(page + "\nDEAD\n\n)x\nOrc (1) \n");
    EXPECT_EQ(trailed.NrProv, plain.NrProv);
    EXPECT_EQ(trailed.ProvName, plain.ProvName);
    EXPECT_EQ(trailed.ProvFame, plain.ProvFame);
    EXPECT_EQ(trailed.ProvNWperAcre, plain.ProvNWperAcre);
    EXPECT_EQ(trailed.RaceCount, plain.RaceCount);
}

// A memo's lines, counting how far the parser reads.
class WatchedLines final : public TextLines {
public:
    explicit WatchedLines(const QString &text) : m_lines(text) {}
    // The full length is passed on, so a parser that ran to the end of the page would be noticed.
    int count() const override { return m_lines.count(); }
    // Reading is const in the interface, which is why m_highest is mutable. The maximum is kept,
    // so the order in which lines are read does not matter.
    QString line(int n) const override
    {
        m_highest = std::max(m_highest, n);
        return m_lines.line(n);
    }
    // Conversion must leave the user's page as it is, so both writing methods report a failure
    // without stopping the test.
    void replace(int, const QString &) override { ADD_FAILURE() << "the parser wrote to the page"; }
    void remove(int) override { ADD_FAILURE() << "the parser wrote to the page"; }
    int highest() const { return m_highest; }

private:
    StringLines m_lines;
    mutable int m_highest = -1;
};

TEST(KingdomParser, ReadsNoLinePastTheFifthBlock)
{
    QString text = kingdomPage(threeProvinces);
    for (int i = 0; i < 1000; ++i)
        text += "\nMore (text) here";
    WatchedLines page(text);
    KingdomTable table;
    convertKingdomPage(page, table);
    EXPECT_EQ(page.highest(), 14);
}

struct RaceCase {
    const char *shows;
    const char *line;
    int race;
    // Kept apart from race because a line can be counted twice, or not at all, while the province
    // holds a single race number.
    std::array<qint32, 7> counts;
};

TEST(KingdomParser, RecognisesRacesByTheLettersAfterTheCapital)
{
    // A plain line is told by its second letter; an "a" needs a look further on for an "e" to part
    // Faery from Halfling. A starred line is tried at two places: in "*wal" the "w" counts as
    // Dwarf and the "a" as Halfling, and the later match is the one stored. DEAD matches nothing
    // and keeps race 0 without being counted.
    const RaceCase cases[] = {
        {"Avian", "Avian", 0, {1, 0, 0, 0, 0, 0, 0}},
        {"Dwarf", "Dwarf", 1, {0, 1, 0, 0, 0, 0, 0}},
        {"Elf", "Elf", 2, {0, 0, 1, 0, 0, 0, 0}},
        {"Faery by its e", "Faery", 3, {0, 0, 0, 1, 0, 0, 0}},
        {"Halfling by a without e", "Halfling", 4, {0, 0, 0, 0, 1, 0, 0}},
        {"Human", "Human", 5, {0, 0, 0, 0, 0, 1, 0}},
        {"Orc", "Orc", 6, {0, 0, 0, 0, 0, 0, 1}},
        {"a starred Elf", "*Elf", 2, {0, 0, 1, 0, 0, 0, 0}},
        {"a starred Faery", "*Faery", 3, {0, 0, 0, 1, 0, 0, 0}},
        {"DEAD as Avian counted nowhere", "DEAD", 0, {0, 0, 0, 0, 0, 0, 0}},
        {"both matches of a starred line counted", "*wal", 4, {0, 1, 0, 0, 1, 0, 0}},
    };
    for (const RaceCase &c : cases) {
        SCOPED_TRACE(c.shows);
        // A single name without the closing ") " makes a one-province page, so the counts come
        // from this line alone.
        const KingdomTable t = converted(kingdomPage({{"Solo (M)", c.line, "100", "5,000gc", "10"}}));
        EXPECT_EQ(t.ProvRace[1], c.race);
        EXPECT_EQ(t.RaceCount, c.counts);
    }
}

struct FigureCase {
    const char *shows;
    ProvinceRow row;
    float acres;
    // Floats are compared exactly, which works because each expected networth fits one: even
    // 98765432 is a multiple of 8, the step between floats of that size.
    float networth;
    qint32 fame;
};

TEST(KingdomParser, ReadsFiguresAsTheirColumnsHoldThem)
{
    // The columns differ in how they treat a comma: networth skips it, so 123,456 is read whole,
    // while acres and fame stop there, so 12,345 gives 12 and 1,999 gives 1. Acres also look at
    // six characters only, which turns 1234567 into 123456.
    const FigureCase cases[] = {
        {"commas inside networth skipped", {"A (M)", "Orc", "1234", "123,456gc", "12"}, 1234, 123456, 12},
        {"acres cut after six characters", {"A (M)", "Orc", "1234567", "5gc", "12"}, 123456, 5, 12},
        {"a comma ends acres and fame", {"A (M)", "Orc", "12,345", "5gc", "1,999"}, 12, 5, 1},
        {"blanks and sign before a figure", {"A (M)", "Orc", "  +250", "7 gc", " -3"}, 250, 7, -3},
        {"networth of seven digits", {"A (M)", "Orc", "10", "1,234,567gc", "0"}, 10, 1234567, 0},
        {"networth beyond seven digits kept whole",
         {"A (M)", "Orc", "10", "98,765,432gc", "0"},
         10,
         98765432,
         0},
        {"first networth character taken even if g", {"A (M)", "Orc", "10", "g5gc", "0"}, 10, 0, 0},
        {"no digits read as zero networth", {"A (M)", "Orc", "10", "xgc", "0"}, 10, 0, 0},
    };
    for (const FigureCase &c : cases) {
        SCOPED_TRACE(c.shows);
        const KingdomTable t = converted(kingdomPage({c.row}));
        EXPECT_EQ(t.ProvAcres[1], c.acres);
        EXPECT_EQ(t.ProvNW[1], c.networth);
        EXPECT_EQ(t.ProvFame[1], c.fame);
    }
}

TEST(KingdomParser, KeepsANameLineLongerThanThirtyNineCharacters)
{
    // The line has 64 characters and its ") " mark stands at the very end, so a name cut at 39
    // would lose the sign that another province follows.
    const QString longName = QString(60, u'x') + "(M) ";
    const KingdomTable t = converted(
        kingdomPage({{longName, "Orc", "100", "1gc", "1"}, {"B (F)", "Elf", "100", "1,000gc", "1"}}));
    EXPECT_EQ(t.ProvName[1], longName);
}

TEST(KingdomParser, LeavesADeadProvinceOutOfTotalsAndAverages)
{
    std::vector<ProvinceRow> rows = threeProvinces;
    rows[1] = {"Brightwater (F) ", "DEAD", "DEAD", "DEAD", "DEAD"};
    const KingdomTable t = converted(kingdomPage(rows));
    EXPECT_EQ(t.NrDead, 1);
    // Each DEAD figure is stored as 1, not 0, which also gives the slot a ratio of 1 / 1 without a
    // division by zero.
    EXPECT_EQ(t.ProvAcres[2], 1.0f);
    EXPECT_EQ(t.ProvNW[2], 1.0f);
    EXPECT_EQ(t.ProvFame[2], 1);
    EXPECT_EQ(t.ProvNWperAcre[2], 1.0f);
    EXPECT_EQ(t.ProvRace[2], 0);
    // The ones are left out of the totals: 1200 + 1000 acres, and 123456 + 1000000 networth.
    EXPECT_EQ(t.ProvAcres[0], 2200.0f);
    EXPECT_EQ(t.ProvNW[0], 1123456.0f);
    EXPECT_EQ(t.ProvFame[0], 305); // (310 + 300) / 2
    const KingdomCaptions c = kingdomCaptions(t);
    // Averages divide by NrProv - NrDead = 2, so 2200 / 2 and 1123456 / 2.
    EXPECT_EQ(c.averageAcres, "1100");
    EXPECT_EQ(c.averageNW, "561728");
    // The dead province has race 0 in its slot but must not appear among the Avians.
    EXPECT_EQ(c.raceCounts[0], "0");
}

TEST(KingdomParser, LeavesALivingOneAcreProvinceOutOfTheAcreTotalOnly)
{
    const KingdomTable t = converted(
        kingdomPage({{"A (M) ", "Orc", "1", "500gc", "10"}, {"B (M)", "Orc", "300", "600gc", "20"}}));
    // An acre figure of 1 is left out of the total as if it were dead, yet the networth total
    // still takes 500 + 600, and the province still divides the average: 300 / 2 = 150.
    EXPECT_EQ(t.ProvAcres[0], 300.0f);
    EXPECT_EQ(t.ProvNW[0], 1100.0f);
    EXPECT_EQ(t.NrDead, 0);
    EXPECT_EQ(kingdomCaptions(t).averageAcres, "150");
}

TEST(KingdomParser, CaptionsTheKingdomOf351Acres)
{
    const KingdomTable t = converted(
        kingdomPage({{"A (M) ", "Orc", "100", "10,000gc", "10"}, {"B (M)", "Elf", "251", "20,000gc", "20"}}));
    const KingdomCaptions c = kingdomCaptions(t);
    EXPECT_EQ(c.totalAcres, "351");
    EXPECT_EQ(c.totalNW, "30000");
    // Captions are cut to whole numbers: 30000 / 351 = 85.47 gives 85, and 351 / 2 = 175.5 gives
    // 175.
    EXPECT_EQ(c.nwPerAcre, "85");
    EXPECT_EQ(c.averageNW, "15000");
    EXPECT_EQ(c.averageAcres, "175");
    EXPECT_EQ(c.averageFame, "15");
    EXPECT_EQ(c.raceCounts[2], "1");
    EXPECT_EQ(c.raceCounts[6], "1");
}

TEST(KingdomParser, TruncatesTheAverageFame)
{
    const KingdomTable t = converted(kingdomPage({{"A (M) ", "Orc", "100", "1,000gc", "10"},
                                                  {"B (M) ", "Orc", "100", "1,000gc", "10"},
                                                  {"C (M)", "Orc", "100", "1,000gc", "11"}}));
    // 31 / 3 = 10.33, stored as an integer.
    EXPECT_EQ(t.ProvFame[0], 10);
}

TEST(KingdomParser, SumsTotalsInSinglePrecisionSlotBySlot)
{
    // Rounded after each addition, 16777216 + 3 + 3 ends at 16777224; a sum
    // held at higher precision would end at 16777222.
    const KingdomTable t = converted(kingdomPage({{"A (M) ", "Orc", "10", "16,777,216gc", "0"},
                                                  {"B (M) ", "Orc", "10", "3gc", "0"},
                                                  {"C (M)", "Orc", "10", "3gc", "0"}}));
    // Above 16777216 floats lie 2 apart and a tie goes to the even neighbour: 16777219 becomes
    // 16777220, and adding 3 gives 16777223, which becomes 16777224.
    EXPECT_EQ(t.ProvNW[0], 16777224.0f);
    EXPECT_EQ(kingdomCaptions(t).totalNW, "16777224");
}

} // namespace
} // namespace kitwork
