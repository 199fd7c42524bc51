// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_display.h"
#include "kingdom/kingdom_parser.h"
#include "kingdom_pages.h"
#include "platform/text_lines.h"
#include "extended_printer.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace kitwork {
namespace {

// Checks the texts provinceView gives for a chosen province, for no choice and for a cleared
// table, and how truncatedText cuts a number to whole digits. The first test converts one page and
// then asks for one view per ViewCase, all from the same table. An item counts from 0 while table
// slots count from 1, so item 2 is slot 3; -1 means no choice and leads to slot 0, which holds the
// kingdom's figures.
struct ViewCase {
    const char *shows;
    int item;
    const char *itemText;
    ProvinceView expected;
};

TEST(KingdomDisplay, ShowsOneProvinceOrTheKingdom)
{
    KingdomTable table;
    StringLines page(test::kingdomPageLines({
        {"Aldoria (M) ", "Orc", "100", "10,000gc", "10"},
        {"Brightwater (F) ", "Halfling", "DEAD", "DEAD", "DEAD"},
        {"Coldharbour (M) ", "Faery", "251", "20,000gc", "20"},
        {"Dunmere (F)", "nobody", "1", "1gc", "1"},
    }));
    convertKingdomPage(page, table);
    // Figures are cut, not rounded: 20000 / 251 = 79.68 shows 79 and 30000 / 351 = 85.47 shows 85.
    // The fame sum is divided by the three provinces that are not dead, which gives 10 where a
    // divisor of two would give 15. "nobody" matches no race and so shows as race 0, Avian.
    const ViewCase cases[] = {
        {"the third province",
         2,
         "Coldharbour (M) ",
         {"Coldharbour (M) ", "Faery", "251", "20000", "20", "79"}},
        {"a dead province keeps its race",
         1,
         "Brightwater (F) ",
         {"Brightwater (F) ", "Halfling", "DEAD", "DEAD", "DEAD", "DEAD"}},
        {"networth of exactly 1 reads as dead",
         3,
         "Dunmere (F)",
         {"Dunmere (F)", "Avian", "DEAD", "DEAD", "DEAD", "DEAD"}},
        // The one-acre, networth-1 province counts in no total but divides the
        // fame: only a networth "D" makes a province dead for the averages.
        {"no choice shows the kingdom's totals",
         -1,
         "typed text",
         {"Avarage", "N/A", "351", "30000", "10", "85"}},
    };
    for (const ViewCase &c : cases) {
        SCOPED_TRACE(c.shows);
        const ProvinceView v = provinceView(table, c.item, c.itemText);
        EXPECT_EQ(v.caption, c.expected.caption);
        EXPECT_EQ(v.race, c.expected.race);
        EXPECT_EQ(v.acres, c.expected.acres);
        EXPECT_EQ(v.networth, c.expected.networth);
        EXPECT_EQ(v.fame, c.expected.fame);
        EXPECT_EQ(v.nwPerAcre, c.expected.nwPerAcre);
    }
}

TEST(KingdomDisplay, ShowsZerosForAClearedTable)
{
    KingdomTable table;
    table.clear();
    const ProvinceView v = provinceView(table, -1, QString());
    EXPECT_EQ(v.caption, "Avarage");
    EXPECT_EQ(v.race, "N/A");
    // Joining the four texts checks in one go that each is a single zero.
    EXPECT_EQ(v.acres + v.networth + v.fame + v.nwPerAcre, "0000");
}

TEST(KingdomDisplay, TruncatesTowardZeroAtAnySize)
{
    // Cutting goes toward zero, so -85.999 is not -86, and -0.5 loses its sign along with its
    // fraction. 1e20 is beyond a 64-bit integer, so the text cannot be made by way of one.
    const struct {
        const char *value;
        const char *text;
    } cases[] = {
        {"85.999", "85"}, {"-85.999", "-85"}, {"-0.5", "0"}, {"0", "0"}, {"1e20", "100000000000000000000"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(truncatedText(test::decimal(c.value)), c.text) << c.value;
}

} // namespace
} // namespace kitwork
