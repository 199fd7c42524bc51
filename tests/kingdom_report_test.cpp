// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_parser.h"
#include "kingdom/kingdom_ranking.h"
#include "kingdom/kingdom_report.h"
#include "kingdom_pages.h"
#include "platform/errors.h"
#include "platform/text_lines.h"

#include "expect_error.h"

#include <gtest/gtest.h>

namespace kitwork {
namespace {

using test::ProvinceRow;

// A converted and ranked kingdom, with its province list as the page shows it.
class KingdomReportTest : public ::testing::Test {
protected:
    // Replaces the kingdom and its list together. Entry r - 1 of names belongs to slot r, and the
    // report depends on the two matching; tests that need them to differ change names afterwards.
    void load(const std::vector<ProvinceRow> &rows)
    {
        StringLines page(test::kingdomPageLines(rows));
        convertKingdomPage(page, table);
        names.clear();
        for (int r = 1; r <= table.NrProv; ++r)
            names.append(table.ProvName[r]);
    }

    void SetUp() override
    {
        load({{"Aldoria (M) ", "Orc", "100", "10,000gc", "10"},
              {"Brightwater (F) ", "Elf", "251", "20,000gc", "20"},
              {"Coldharbour (M) ", "DEAD", "DEAD", "DEAD", "DEAD"},
              {"Dunmere (F)", "Human", "300", "90,500gc", "30"}});
        // Each caption carries its own index, so a line of the report shows which figure it was
        // made from.
        for (int i = 0; i < 6; ++i)
            choices.figures[i].caption = QStringLiteral("<%1>").arg(i);
        choices.topCountText = "3";
    }

    // Builds the report anew from the members as they stand, so a test changes choices, table or
    // names first and then calls it.
    KingdomReport report() const { return buildKingdomReport(choices, table, names); }

    KingdomTable table;
    QStringList names;
    ReportChoices choices;
};

TEST_F(KingdomReportTest, WithNothingTickedHoldsOnlyItsTitle)
{
    const KingdomReport r = report();
    // The length is asserted because the indexing below would run outside a shorter list. It is
    // the same 34 whatever is chosen; unused lines are empty texts.
    ASSERT_EQ(r.lines.size(), 34);
    EXPECT_EQ(r.lines[0], "Kingdom stats:");
    EXPECT_EQ(r.lines.mid(1), QStringList(33, QString()));
    EXPECT_FALSE(r.lastNumber.has_value()) << "no number passes through Temp without a top list";
}

TEST_F(KingdomReportTest, WritesTickedFiguresWithoutGaps)
{
    choices.figures[3].ticked = true;
    choices.figures[5].ticked = true;
    const KingdomReport r = report();
    EXPECT_EQ(r.lines[1], "Avarage Networth: <3>gc");
    EXPECT_EQ(r.lines[2], "Avarage fame: <5>");
    EXPECT_EQ(r.lines[3], "");
}

TEST_F(KingdomReportTest, WritesEveryFigureInItsOwnWords)
{
    for (ReportFigure &figure : choices.figures)
        figure.ticked = true;
    const QStringList expected = {
        "Kingdom stats:",
        "Total networth: <0>gc",
        "Total amount of Acres: <1> acres",
        "Avarage Networth / acre: <2>",
        "Avarage Networth: <3>gc",
        "Avarage amount of acres: <4> acres",
        "Avarage fame: <5>",
    };
    EXPECT_EQ(report().lines.mid(0, 8), expected + QStringList{""});
}

struct TopListCase {
    const char *shows;
    TopListKind kind;
    const char *count;
    QStringList lines; // from line 1 on
    // The last place number gone through, or the count itself when it is 0 or less.
    std::optional<qint32> lastNumber;
};

TEST_F(KingdomReportTest, WritesTheChosenTopList)
{
    // Names followed by another province end in a blank of their own, hence the two blanks after
    // them. Networth per acre is cut: 90500 / 300 = 301.67 shows 301. The dead province is listed
    // with its stored 1 and so comes last. A count of 30 stops at the 4 provinces but stays 30 in
    // the heading, and " 2" shows that a leading blank is accepted.
    const TopListCase cases[] = {
        {"acres in general format",
         TopListKind::Acres,
         "3",
         {"", "Top 3 Provinces in Acres:", "1 Dunmere (F) 300 Acres", "2 Brightwater (F)  251 Acres",
          "3 Aldoria (M)  100 Acres"},
         3},
        {"networth with a spaced gc, dead last",
         TopListKind::NW,
         "4",
         {"", "Top 4 Provinces in Networth:", "1 Dunmere (F) 90500 gc", "2 Brightwater (F)  20000 gc",
          "3 Aldoria (M)  10000 gc", "4 Coldharbour (M)  1 gc"},
         4},
        {"networth per acre truncated",
         TopListKind::NWperAcre,
         " 2",
         {"", "Top 2 Provinces in Networth per Acre:", "1 Dunmere (F) 301", "2 Aldoria (M)  100"},
         2},
        {"a count of none writes the heading alone",
         TopListKind::NW,
         "0",
         {"", "Top 0 Provinces in Networth:"},
         0},
        {"a negative count likewise", TopListKind::Acres, "-2", {"", "Top -2 Provinces in Acres:"}, -2},
        {"a count above the kingdom lists its provinces once",
         TopListKind::Acres,
         "30",
         {"", "Top 30 Provinces in Acres:", "1 Dunmere (F) 300 Acres", "2 Brightwater (F)  251 Acres",
          "3 Aldoria (M)  100 Acres", "4 Coldharbour (M)  1 Acres"},
         4},
    };
    for (const TopListCase &c : cases) {
        SCOPED_TRACE(c.shows);
        choices.topList = true;
        choices.kind = c.kind;
        choices.topCountText = c.count;
        const KingdomReport r = report();
        ASSERT_EQ(r.lines.size(), 34);
        EXPECT_EQ(r.lines.mid(1, c.lines.size()), c.lines);
        // The rest must be empty, so a line too many in the list would be found as well.
        EXPECT_EQ(r.lines.mid(1 + c.lines.size()), QStringList(33 - c.lines.size(), QString()));
        EXPECT_EQ(r.lastNumber, c.lastNumber);
    }
}

// The largest report just fits: title, 6 figures, a blank line, the heading and 25 places make 34
// lines. Acres are 1000 + 37 * number, so province 25 leads with 1925 and province 1 closes with
// 1037.
TEST_F(KingdomReportTest, FillsAllThirtyFourLinesWithAFullKingdom)
{
    load(test::generatedKingdom(25));
    for (ReportFigure &figure : choices.figures)
        figure.ticked = true;
    choices.topList = true;
    choices.kind = TopListKind::Acres;
    choices.topCountText = "25";
    const KingdomReport r = report();
    ASSERT_EQ(r.lines.size(), 34);
    EXPECT_EQ(r.lines[6], "Avarage fame: <5>");
    EXPECT_EQ(r.lines[7], "");
    EXPECT_EQ(r.lines[8], "Top 25 Provinces in Acres:");
    EXPECT_EQ(r.lines[9], "1 Province 25 (35:7) 1925 Acres");
    EXPECT_EQ(r.lines[33], "25 Province 1 (11:7)  1037 Acres");
    EXPECT_EQ(r.lastNumber, 25);
}

TEST_F(KingdomReportTest, LeavesOutPlacesWithoutAListedProvince)
{
    // A conversion that failed after emptying the province list keeps the
    // rankings of the page before.
    names.clear();
    choices.topList = true;
    const KingdomReport r = report();
    EXPECT_EQ(r.lines[2], "Top 3 Provinces in Networth per Acre:");
    EXPECT_EQ(r.lines[3], "");
    // The places are still gone through although none is written, so the last number is 3 and not
    // empty.
    EXPECT_EQ(r.lastNumber, 3);
}

TEST_F(KingdomReportTest, ListsNoPlacesFromRankingsOfAnEarlierPage)
{
    // A conversion that fails after filling the province list (every
    // province dead: the fame average divides by zero) keeps the rankings of
    // the page before; read against the new names they would be wrong.
    StringLines page(test::kingdomPageLines(
        {{"Xeno (M) ", "Orc", "100", "DEAD", "1"}, {"Yarrow (M)", "Elf", "200", "DEAD", "2"}}));
    // Both networths are dead, so the fame sum is divided by 2 - 2 after the names and figures are
    // in the table but before the new ranking is made.
    EXPECT_THROW(convertKingdomPage(page, table), MathError);
    names = QStringList{table.ProvName[1], table.ProvName[2]};
    choices.topList = true;
    choices.kind = TopListKind::Acres;
    const KingdomReport r = report();
    // The acre ranking is still 4, 2, 1, 3 from the kingdom loaded in SetUp. Slot 2 is now Yarrow,
    // who would be listed in second place with the help of a ranking that never saw him; only the
    // heading may appear.
    EXPECT_EQ(r.lines[2], "Top 3 Provinces in Acres:");
    EXPECT_EQ(r.lines[3], "");
}

TEST_F(KingdomReportTest, RefusesATopCountThatIsNoInteger)
{
    const struct {
        const char *text;
        const char *message;
    } cases[] = {
        {"", "'' is not a valid integer value"},
        {"ten", "'ten' is not a valid integer value"},
        {"3 ", "'3 ' is not a valid integer value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        choices.topCountText = c.text;
        // The count is converted even when no top list is wanted, so a bad text stops the whole
        // report in both cases.
        for (bool topList : {false, true}) {
            choices.topList = topList;
            EXPECT_TRUE(test::raises<ConvertError>([&] { report(); }, c.message)) << "top list " << topList;
        }
    }
}

} // namespace
} // namespace kitwork
