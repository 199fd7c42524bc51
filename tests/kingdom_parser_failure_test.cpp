// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_parser.h"
#include "kingdom_pages.h"
#include "platform/errors.h"
#include "platform/text_lines.h"

#include "expect_error.h"

#include <gtest/gtest.h>

#include <functional>

namespace kitwork {
namespace {

using test::kingdomPageLines;
using test::ProvinceRow;

// The table as a 4-province conversion left it, so that a failed conversion
// shows what it cleared and what it kept.
KingdomTable earlierKingdom()
{
    KingdomTable table;
    StringLines page(kingdomPageLines(test::generatedKingdom(4)));
    convertKingdomPage(page, table);
    // A known order with 4 in first place lets a failure case tell kept rankings from cleared
    // ones, which would hold 0 there.
    table.TopNW = {0, 4, 3, 2, 1};
    return table;
}

using Stage = KingdomTable::Stage;

// `reached` is the stage the table says the conversion got to, which decides
// what the page shows after the failure.
struct FailureCase {
    const char *shows;
    QStringList page;
    const char *message;
    Stage reached;
    // Runs after the checks shared by all cases and looks at how far the failed conversion had
    // written.
    std::function<void(const KingdomTable &)> partialState;
};

QStringList page(const std::vector<ProvinceRow> &rows)
{
    return kingdomPageLines(rows);
}

// The rows must stay above failures: objects at namespace scope in one source file are initialised
// in the order of their definitions, and that table copies these two.
const ProvinceRow living1 = {"A (M) ", "Orc", "100", "1,000gc", "10"};
const ProvinceRow living2 = {"B (M)", "Elf", "200", "3,000gc", "20"};

// For pages that fail while the name lines are still being scanned. The count of 4 is left from
// the earlier kingdom, so after such a failure NrProv does not describe the emptied slots.
void expectNothingRead(const KingdomTable &t)
{
    EXPECT_EQ(t.NrProv, 4) << "NrProv is only set once N is found";
    EXPECT_EQ(t.ProvName[1], "");
    EXPECT_EQ(t.ProvAcres[1], 0.0f);
    EXPECT_EQ(t.RaceCount, (std::array<qint32, 7>{}));
    EXPECT_EQ(t.TopNW[1], 4) << "rankings belong to the earlier page until the end";
}

// The cases follow the order of the conversion: names, races, acres, networth, fame, networth per
// acre, average fame. Each one fails a step later or in another way, and its checks show the steps
// before it as done and those after it as untouched. With two provinces a full page has 10 lines,
// so one cut to 8 ends just before the fame block.
const FailureCase failures[] = {
    {"an empty page", {""}, msg::rangeCheck, Stage::Cleared, expectNothingRead},
    {"a one-character first name",
     {"A", "Orc", "1", "1gc", "1"},
     msg::rangeCheck,
     Stage::Cleared,
     expectNothingRead},
    {"every line marked as followed by more",
     {"A (M) ", "B (M) ", "C (M) "},
     msg::rangeCheck,
     Stage::Cleared,
     expectNothingRead},
    {"more than 25 provinces", kingdomPageLines(test::generatedKingdom(26)),
     "The page lists more than 25 provinces", Stage::Cleared, expectNothingRead},
    {"a race line of one character", page({living1, {"B (M)", "O", "200", "3,000gc", "20"}}), msg::rangeCheck,
     Stage::Cleared,
     [](const KingdomTable &t) {
         // Names are complete and the Orc of slot 1 is stored and counted before slot 2 fails, but
         // no acres are read yet: the page is taken block by block, not province by province.
         EXPECT_EQ(t.NrProv, 2);
         EXPECT_EQ(t.ProvName[2], "B (M)");
         EXPECT_EQ(t.ProvRace[1], 6);
         EXPECT_EQ(t.RaceCount[6], 1);
         EXPECT_EQ(t.ProvAcres[1], 0.0f);
     }},
    {"a race line ending on its a", page({living1, {"B (M)", "Ha", "1", "1gc", "1"}}), msg::rangeCheck,
     Stage::Cleared, [](const KingdomTable &t) { EXPECT_EQ(t.RaceCount[6], 1); }},
    {"a starred race line too short after its first match", page({living1, {"B (M)", "*v", "1", "1gc", "1"}}),
     msg::rangeCheck, Stage::Cleared,
     [](const KingdomTable &t) {
         // Race 0 is also what a cleared slot holds, so only the count proves that the "v" was
         // matched before the missing next character stopped the line.
         EXPECT_EQ(t.ProvRace[2], 0);
         EXPECT_EQ(t.RaceCount[0], 1) << "the first match of the line was counted";
     }},
    {"an empty acres line", page({living1, {"B (M)", "Elf", "", "3,000gc", "20"}}), msg::rangeCheck,
     Stage::Cleared,
     [](const KingdomTable &t) {
         // Slot 1 is already read, yet slot 0 is still 0: the acre total is written only after the
         // whole block has been read.
         EXPECT_EQ(t.ProvAcres[1], 100.0f);
         EXPECT_EQ(t.ProvAcres[0], 0.0f);
         EXPECT_EQ(t.RaceCount[2], 1);
     }},
    {"a networth line without its g", page({living1, {"B (M)", "Elf", "200", "3,000", "20"}}),
     msg::rangeCheck, Stage::Cleared,
     [](const KingdomTable &t) {
         // The acre total 100 + 200 is there because its block was finished; the networth total is
         // not, because slot 2 failed inside its block.
         EXPECT_EQ(t.ProvAcres[0], 300.0f);
         EXPECT_EQ(t.ProvNW[1], 1000.0f);
         EXPECT_EQ(t.ProvNW[0], 0.0f);
     }},
    {"an empty fame line", page({living1, {"B (M)", "Elf", "200", "DEAD", ""}}), msg::rangeCheck,
     Stage::Cleared,
     [](const KingdomTable &t) {
         // The dead province adds nothing to the networth total and is already counted in NrDead
         // before the fame block is finished.
         EXPECT_EQ(t.ProvNW[0], 1000.0f);
         EXPECT_EQ(t.NrDead, 1);
         EXPECT_EQ(t.ProvFame[1], 10);
     }},
    {"a page too short for its fifth block", page({living1, living2}).mid(0, 8), msg::rangeCheck,
     Stage::Cleared, [](const KingdomTable &t) { EXPECT_EQ(t.ProvNW[0], 4000.0f); }},
    {"a living province of no acres", page({living1, {"B (M)", "Elf", "0", "3,000gc", "20"}}),
     msg::floatDivByZero, Stage::Cleared,
     [](const KingdomTable &t) {
         // The kingdom's own ratio comes first, (1000 + 3000) / (100 + 0) = 40, then slot 1 with
         // 1000 / 100 = 10, and slot 2 fails on 3000 / 0. A networth of 0 there makes it 0 / 0,
         // which raises the other message. The fame lines are read by then but not yet summed.
         EXPECT_EQ(t.ProvNWperAcre[0], 40.0f);
         EXPECT_EQ(t.ProvNWperAcre[1], 10.0f);
         EXPECT_EQ(t.ProvNWperAcre[2], 0.0f);
         EXPECT_EQ(t.ProvFame[2], 20);
         EXPECT_EQ(t.ProvFame[0], 0);
     }},
    {"a living province of no acres and no networth", page({living1, {"B (M)", "Elf", "0", "0gc", "20"}}),
     msg::floatInvalid, Stage::Cleared, [](const KingdomTable &t) { EXPECT_EQ(t.ProvNWperAcre[1], 10.0f); }},
    {"a kingdom of dead provinces",
     page({{"A (M) ", "DEAD", "DEAD", "DEAD", "DEAD"}, {"B (M)", "DEAD", "DEAD", "DEAD", "DEAD"}}),
     msg::floatInvalid, Stage::Cleared,
     [](const KingdomTable &t) {
         // With no living province both totals are 0, so the kingdom's ratio is 0 / 0 and fails
         // before the ratio of slot 1 is tried.
         EXPECT_EQ(t.NrDead, 2);
         EXPECT_EQ(t.ProvNWperAcre[0], 0.0f);
         EXPECT_EQ(t.ProvNWperAcre[1], 0.0f);
     }},
    {"dead networth beside living acres",
     page({{"A (M) ", "Orc", "100", "DEAD", "10"}, {"B (M)", "Orc", "DEAD", "DEAD", "7"}}), msg::intDivByZero,
     Stage::Read,
     [](const KingdomTable &t) {
         // A dead networth is stored as 1, so slot 1 gets 1 / 100. The kingdom's ratio is 0 / 100
         // and passes, which lets the conversion reach the fame average, where 17 is divided by 2
         // - 2 provinces.
         EXPECT_EQ(t.ProvNWperAcre[1], 0.01f);
         EXPECT_EQ(t.ProvFame[0], 17) << "slot 0 keeps the fame sum it was to divide";
     }},
};

TEST(KingdomParserFailure, StopsAtTheFailingStepKeepingWhatItWrote)
{
    for (const FailureCase &c : failures) {
        SCOPED_TRACE(c.shows);
        // Each case needs its own table, since a failed conversion leaves it half written.
        KingdomTable table = earlierKingdom();
        StringLines lines(c.page);
        EXPECT_TRUE(test::raises<KitError>([&] { convertKingdomPage(lines, table); }, c.message));
        EXPECT_EQ(table.stage, c.reached);
        // No failing page here gets as far as storing a third or fourth province, so these slots
        // can only be empty through the clearing.
        EXPECT_EQ(table.ProvName[3], "") << "the earlier kingdom was cleared";
        EXPECT_EQ(table.ProvFame[4], 0);
        c.partialState(table);
    }
}

// The upper limit itself must pass, as 26 is refused above. The last slot is checked because a
// table one slot too small would fail there; its fame is 500 + 25.
TEST(KingdomParserFailure, AcceptsExactlyTwentyFiveProvinces)
{
    KingdomTable table;
    StringLines lines(kingdomPageLines(test::generatedKingdom(25)));
    convertKingdomPage(lines, table);
    EXPECT_EQ(table.NrProv, 25);
    EXPECT_EQ(table.ProvName[25], "Province 25 (35:7)");
    EXPECT_EQ(table.ProvFame[25], 525);
}

// The second page is shorter on purpose: whole arrays are compared, so any value left in slots 11
// to 20 would show. Rankings are not compared, because their entries above the new count are kept
// from the page before.
TEST(KingdomParserFailure, ConvertsAnEditedPageAsIfItWereTheFirst)
{
    const QStringList twenty = kingdomPageLines(test::generatedKingdom(20));
    const QStringList ten = kingdomPageLines(test::generatedKingdom(10));
    KingdomTable again;
    StringLines first(twenty), second(ten);
    convertKingdomPage(first, again);
    convertKingdomPage(second, again);
    KingdomTable fresh;
    convertKingdomPage(second, fresh);
    EXPECT_EQ(again.NrProv, 10);
    EXPECT_EQ(again.ProvName, fresh.ProvName);
    EXPECT_EQ(again.ProvRace, fresh.ProvRace);
    EXPECT_EQ(again.RaceCount, fresh.RaceCount);
    EXPECT_EQ(again.ProvAcres, fresh.ProvAcres);
    EXPECT_EQ(again.ProvNW, fresh.ProvNW);
    EXPECT_EQ(again.ProvFame, fresh.ProvFame);
    EXPECT_EQ(again.ProvNWperAcre, fresh.ProvNWperAcre);
    EXPECT_EQ(again.NrDead, fresh.NrDead);
}

} // namespace
} // namespace kitwork
