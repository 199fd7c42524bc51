// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_parser.h"
#include "kingdom/kingdom_ranking.h"
#include "kingdom_pages.h"
#include "platform/text_lines.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace kitwork {
namespace {

using Values = KingdomTable::PerSlot<float>;
using Ranking = KingdomTable::PerSlot<qint32>;

// Checks the rankings, where entry p holds the slot number of the province in place p and entry 0
// is unused. Two tests call rankProvinces on values they set themselves, and the last one goes
// through convertKingdomPage, which ranks the provinces as part of a conversion. This helper
// copies the places from..to, both ends included, so that a test can compare just the part it
// means.
std::vector<qint32> places(const Ranking &ranking, int from, int to)
{
    return std::vector<qint32>(ranking.begin() + from, ranking.begin() + to + 1);
}

struct RankingCase {
    const char *shows;
    std::vector<float> values; // slots 1..n
    std::vector<qint32> expected;
};

TEST(KingdomRanking, OrdersLargestFirstAndTiesByLowerSlot)
{
    // For {5, 7, 5, 9} slot 4 leads, then slot 2, and the two fives follow as 1 before 3. 85.47
    // and 85.48 must not tie, so values are not compared as whole numbers.
    const RankingCase cases[] = {
        {"one province", {42}, {1}},
        {"ties keep slot order", {5, 7, 5, 9}, {4, 2, 1, 3}},
        {"equal acres in slots 3 and 7", {10, 20, 30, 5, 6, 7, 30}, {3, 7, 2, 1, 6, 5, 4}},
        {"negative and zero values last", {0, -3, 2}, {3, 1, 2}},
        {"fractions that differ", {85.47f, 85.48f}, {2, 1}},
        {"dead provinces 2, 5 and 9 of 12",
         {50, 1, 40, 30, 1, 20, 10, 5, 1, 3, 2, 60},
         {12, 1, 3, 4, 6, 7, 8, 10, 11, 2, 5, 9}},
    };
    for (const RankingCase &c : cases) {
        SCOPED_TRACE(c.shows);
        Values values{};
        std::copy(c.values.begin(), c.values.end(), values.begin() + 1);
        Ranking ranking;
        // A value that is no slot number shows up if an entry is left unwritten, and proves that
        // entry 0 is set to 0.
        ranking.fill(99);
        const int n = int(c.values.size());
        rankProvinces(values, n, ranking);
        EXPECT_EQ(ranking[0], 0);
        EXPECT_EQ(places(ranking, 1, n), c.expected);
    }
}

TEST(KingdomRanking, TiesValuesWhoseKeysRoundAlike)
{
    // Find two neighbouring floats that x1000 rounds to one single.
    float low = 85.47f;
    float high = std::nextafter(low, 100.0f);
    // Near 85 floats lie about 0.00000763 apart, or 0.00763 after the multiplication, while floats
    // near 85470 lie 0.00781 apart. The keys therefore fall together every 43 steps or so, and the
    // loop ends soon.
    while (float(double(low) * 1000.0) != float(double(high) * 1000.0)) {
        low = high;
        high = std::nextafter(low, 100.0f);
    }
    Values values{};
    values[1] = low;
    values[2] = high;
    Ranking ranking{};
    rankProvinces(values, 2, ranking);
    // Slot 2 holds the larger value, so comparing the values themselves would put it first; equal
    // keys leave the lower slot ahead.
    EXPECT_EQ(places(ranking, 1, 2), (std::vector<qint32>{1, 2}));
}

TEST(KingdomRanking, KeepsEntriesAboveTheProvinceCount)
{
    KingdomTable table;
    StringLines twenty(test::kingdomPageLines(test::generatedKingdom(20)));
    convertKingdomPage(twenty, table);
    // Must be copied before the second conversion, which writes to the same table. Place 11 of 20
    // belongs to slot 10, and place 20 to slot 1.
    const std::vector<qint32> earlier = places(table.TopAcres, 11, 20);

    StringLines ten(test::kingdomPageLines(test::generatedKingdom(10)));
    convertKingdomPage(ten, table);
    // Acres grow with the slot in the generated kingdoms.
    EXPECT_EQ(places(table.TopAcres, 1, 10), (std::vector<qint32>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(places(table.TopAcres, 11, 20), earlier);
    EXPECT_EQ(earlier, (std::vector<qint32>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    // The figures and names above the count are cleared, unlike the rankings, so a reader of the
    // table must stop at NrProv.
    EXPECT_EQ(table.ProvAcres[15], 0.0f);
    EXPECT_EQ(table.ProvName[11], "");
}

} // namespace
} // namespace kitwork
