// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// A whole CB report converted into forum text, on in-memory lines standing
// in for the paste memo and the work area.

#include "cb/cb_convert.h"
#include "cb_reports.h"
#include "expect_error.h"
#include "platform/errors.h"
#include "platform/run_then_show.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace kitwork;

namespace {

using test::CBArmy;
using test::cbReport;

// Pastes made-up reports into a fixture, converts them and compares the memo, the work area, the
// summary and the found totals with written-out expectations. Within one test the fixture's state
// carries over, so a second conversion starts from what the first one left; tests use this to
// plant old values that must be overwritten or kept. Data runs from the memo through the found
// result into the work area and, after a success, back into the memo.
constexpr CBArmy orc = test::orcArmy;

// The memo, the hidden work area of 30 empty lines and the summary, as the
// converter's page holds them, and what the last conversion found.
class CBConvert : public ::testing::Test {
protected:
    void paste(const QStringList &lines) { memo = StringLines(lines); }

    // The page's two steps through the core calls its handlers make: the
    // work area takes what was found, also when the conversion stops at an
    // error, and the forum text then moves into place.
    void convert()
    {
        // Starting from an empty result keeps the totals of an earlier conversion from showing
        // after a failure.
        found = CBForumWork();
        runThenShow([this] { convertCBReport(memo, summary, found); },
                    [this] { placeInWorkArea(found, work); });
        // An error leaves the step above as an exception, so this is reached after a success only
        // and a failed conversion leaves the pasted report in the memo.
        writeForumText(work, memo);
    }

    StringLines memo;
    StringLines work{QStringList(30, QString())};
    CBSummary summary;
    CBForumWork found;
};

TEST_F(CBConvert, OrcReportBecomesTheForumText)
{
    paste(cbReport(orc));
    convert();
    const QStringList expected = test::orcForumText();
    EXPECT_EQ(memo.lines(), expected);
    EXPECT_EQ(summary.CBSol, 1000);
    EXPECT_EQ(summary.CBDef, 400);
    EXPECT_EQ(summary.CBElite, 300);
    EXPECT_EQ(summary.CBRace, Orc);
    // An Orc army of 1000 soldiers, 500 offensive, 400 defensive and 300 elite units defends with
    // 1000 + 3 x 400 + 2 x 300 = 2800 and attacks with 1000 + 3 x 500 + 7 x 300 = 4600.
    EXPECT_EQ(found.defenceTotal, QStringLiteral("2800"));
    EXPECT_EQ(found.offenceTotal, QStringLiteral("4600"));
}

TEST_F(CBConvert, RaceDecidesTheTotals)
{
    struct Case {
        const char *name;
        CBArmy army;
        const char *defence;
        const char *offence;
        Race race;
    };
    // The Halfling defence is 100 + 3 x 10 + 8 x 10 = 210. In the last army each count still fits
    // 32 bits, but 2,000,000,000 + 3 x 2,000,000,000 = 8,000,000,000 does not.
    const Case cases[] = {
        {"Halfling", {"Halfling", "100", "10", "10", "10"}, "210", "140", Halfling},
        {"Faery by its eighth character", {"Faery", "100", "10", "10", "10"}, "180", "170", Faery},
        {"Dwarf", {"Dwarf", "100", "10", "10", "10"}, "190", "190", Dwarf},
        {"armies beyond 32-bit totals",
         {"Halfling", "2,000,000,000", "0", "2,000,000,000", "0"},
         "8000000000",
         "2000000000",
         Halfling},
    };
    for (const Case &c : cases) {
        paste(cbReport(c.army));
        convert();
        EXPECT_EQ(memo.line(16), QStringLiteral("Total defence points ") + c.defence) << c.name;
        EXPECT_EQ(memo.line(17), QStringLiteral("Total offence points ") + c.offence) << c.name;
        EXPECT_EQ(summary.CBRace, c.race) << c.name;
    }
}

TEST_F(CBConvert, UnknownRaceKeepsTheOldRaceAndShowsNoFigure)
{
    summary.CBRace = Elf;
    // The planted figure shows that an unknown race overwrites an old total instead of leaving it
    // to look like the new one.
    work.replace(16, QStringLiteral("Total defence points 2800"));
    paste(cbReport({"AVIAN", "100", "10", "10", "10"}));
    convert();
    EXPECT_EQ(summary.CBRace, Elf);
    // The unit counts are stored although the race is not recognised.
    EXPECT_EQ(summary.CBSol, 100);
    EXPECT_EQ(memo.count(), 18);
    EXPECT_EQ(memo.line(1), QStringLiteral("Race AVIAN"));
    EXPECT_EQ(memo.line(16), QStringLiteral("Total defence points ") + unknownRaceTotal());
    EXPECT_EQ(memo.line(17), QStringLiteral("Total offence points ") + unknownRaceTotal());
    // The placeholder may hold no digit, or readers could take it for a total.
    EXPECT_FALSE(unknownRaceTotal().contains(QRegularExpression(QStringLiteral("[0-9]"))));
}

TEST_F(CBConvert, TitleLineKeepsCharacters17To67)
{
    const QString eighty = QStringLiteral("The Province of ") + QString(64, u'x');
    ASSERT_EQ(eighty.size(), 80);
    struct Case {
        const char *name;
        QString title;
        QString heading;
    };
    // The fixed opening is 16 characters long, so the heading starts at index 16. Of the 64 x's in
    // the longest title, 51 fill characters 17 to 67 and the last 13 are cut.
    const Case cases[] = {
        {"sixteen characters or fewer", QStringLiteral("The Province of "), QString()},
        {"seventeen characters", QStringLiteral("The Province of X"), QStringLiteral("X")},
        {"eighty characters", eighty, QString(51, u'x')},
    };
    for (const Case &c : cases) {
        QStringList lines = cbReport(orc);
        lines[0] = c.title;
        paste(lines);
        convert();
        EXPECT_EQ(memo.line(0), c.heading) << c.name;
    }
}

TEST_F(CBConvert, ReportOf27LinesReadsTheMissingValuesAsEmpty)
{
    paste(cbReport(orc).mid(0, 27));
    convert();
    EXPECT_EQ(memo.count(), 18);
    EXPECT_EQ(memo.line(13), QStringLiteral("Thieves: "));
    EXPECT_EQ(memo.line(14), QStringLiteral("Wizards: "));
    EXPECT_EQ(memo.line(15), QStringLiteral("Horses: "));
    EXPECT_EQ(memo.line(17), QStringLiteral("Total offence points 4600"));
}

TEST_F(CBConvert, LinesFrom118OnStayBelowTheForumText)
{
    QStringList lines = cbReport(orc);
    // Counting from 30, the length of the report, makes "trailing n" the text of line n.
    for (int n = 30; n < 125; ++n)
        lines.append(QStringLiteral("trailing %1").arg(n));
    paste(lines);
    convert();
    ASSERT_EQ(memo.count(), 18 + 7);
    EXPECT_EQ(memo.line(16), QStringLiteral("Total defence points 2800"));
    EXPECT_EQ(memo.line(17), QStringLiteral("Total offence points 4600"));
    EXPECT_EQ(memo.line(18), QStringLiteral("trailing 118"));
    EXPECT_EQ(memo.line(24), QStringLiteral("trailing 124"));
}

TEST_F(CBConvert, ConvertingTheForumTextAgainFailsAndLeavesIt)
{
    paste(cbReport(orc));
    convert();
    const QStringList forum = memo.lines();
    EXPECT_TRUE(test::raises<ConvertError>([this] { convert(); }, "'' is not a valid integer value"));
    EXPECT_EQ(memo.lines(), forum);
}

// Each failure keeps the values read before it and the new pair lines, and
// leaves the rest of the summary, the totals lines and the memo as they were.
TEST_F(CBConvert, FailureKeepsWhatWasReadBeforeIt)
{
    // These values differ from every figure in the reports, so a field that was kept can be told
    // from one that was read.
    const CBSummary before{1, 2, 3, Elf};
    QStringList raceTooShort = cbReport(orc);
    raceTooShort[1] = QStringLiteral("Race");
    QStringList raceEndingInA = cbReport(orc);
    raceEndingInA[1] = QStringLiteral("Race Ha");
    struct Case {
        const char *name;
        QStringList report;
        const char *message;
        CBSummary after;
    };
    // The expected summaries follow the reading order: soldiers, defensive units, elite units,
    // then the race. With "12ab" as the defensive units, the soldiers are already 1000 while 2, 3
    // and Elf stay.
    const Case cases[] = {
        {"defensive units not a number",
         cbReport({"Orc", "1,000", "500", "12ab", "300"}),
         "'12ab' is not a valid integer value",
         {1000, 2, 3, Elf}},
        {"soldiers ending with a comma", cbReport({"Orc", "1,000,", "500", "400", "300"}), msg::rangeCheck,
         before},
        {"race line of four characters", raceTooShort, msg::rangeCheck, {1000, 400, 300, Elf}},
        {"race line ending in its a", raceEndingInA, msg::rangeCheck, {1000, 400, 300, Elf}},
        {"empty memo", QStringList(), "'' is not a valid integer value", before},
        {"report ending before the soldiers", cbReport(orc).mid(0, 23), "'' is not a valid integer value",
         before},
        {"report ending before the elite units",
         cbReport(orc).mid(0, 26),
         "'' is not a valid integer value",
         {1000, 400, 3, Elf}},
    };
    for (const Case &c : cases) {
        // A failed conversion changes part of the summary, so each case needs its starting values
        // back.
        summary = before;
        work.replace(16, QStringLiteral("old defence"));
        paste(c.report);
        EXPECT_TRUE(test::raises<KitError>([this] { convert(); }, c.message)) << c.name;
        EXPECT_EQ(summary.CBSol, c.after.CBSol) << c.name;
        EXPECT_EQ(summary.CBDef, c.after.CBDef) << c.name;
        EXPECT_EQ(summary.CBElite, c.after.CBElite) << c.name;
        EXPECT_EQ(summary.CBRace, c.after.CBRace) << c.name;
        EXPECT_EQ(memo.lines(), StringLines(c.report).lines()) << c.name;
        // The label and value pairs are joined before any number is read. For the empty memo,
        // value() gives empty strings, so the pair left by the case before must have been
        // overwritten too.
        EXPECT_EQ(work.line(2), c.report.value(2) + c.report.value(9)) << c.name;
        EXPECT_EQ(work.line(16), QStringLiteral("old defence")) << c.name;
        EXPECT_TRUE(found.defenceTotal.isEmpty()) << c.name;
    }
}

} // namespace
