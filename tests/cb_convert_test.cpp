// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// A whole CB report converted into forum text, on in-memory lines standing
// in for the paste memo and the work area.

#include "cb/cb_convert.h"
#include "cb_reports.h"
#include "platform/errors.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace kitwork;

namespace {

using test::CBArmy;
using test::cbReport;

constexpr CBArmy orc = test::orcArmy;

// The memo, the hidden work area of 30 empty lines, the summary and the
// scratch field's text, as the converter's page holds them.
class CBConvert : public ::testing::Test {
protected:
    void paste(const QStringList &lines) { memo = StringLines(lines); }

    void convert()
    {
        buildForumWork(memo, work, summary, [this](const QString &text) {
            scratchWrites.append(text);
            return text;
        });
        clearReportTail(memo);
        writeForumText(work, memo);
    }

    StringLines memo;
    StringLines work{QStringList(30, QString())};
    CBSummary summary;
    QStringList scratchWrites;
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
    EXPECT_EQ(scratchWrites, QStringList({"2800", "4600"}));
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
    work.replace(16, QStringLiteral("Total defence points 2800"));
    paste(cbReport({"AVIAN", "100", "10", "10", "10"}));
    convert();
    EXPECT_EQ(summary.CBRace, Elf);
    EXPECT_EQ(summary.CBSol, 100);
    EXPECT_EQ(memo.count(), 18);
    EXPECT_EQ(memo.line(1), QStringLiteral("Race AVIAN"));
    EXPECT_EQ(memo.line(16), QStringLiteral("Total defence points ") + unknownRaceTotal());
    EXPECT_EQ(memo.line(17), QStringLiteral("Total offence points ") + unknownRaceTotal());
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
    try {
        convert();
        FAIL() << "second conversion succeeded";
    } catch (const ConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid integer value"));
    }
    EXPECT_EQ(memo.lines(), forum);
}

TEST_F(CBConvert, FailingValueKeepsTheValuesReadBeforeIt)
{
    summary = CBSummary{1, 2, 3, Elf};
    work.replace(16, QStringLiteral("old defence"));
    const QStringList pasted = cbReport({"Orc", "1,000", "500", "12ab", "300"});
    paste(pasted);
    try {
        convert();
        FAIL() << "conversion succeeded";
    } catch (const ConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'12ab' is not a valid integer value"));
    }
    EXPECT_EQ(summary.CBSol, 1000);
    EXPECT_EQ(summary.CBDef, 2);
    EXPECT_EQ(summary.CBElite, 3);
    EXPECT_EQ(summary.CBRace, Elf);
    EXPECT_EQ(memo.lines(), pasted);
    EXPECT_EQ(work.line(2), QStringLiteral("Ruler:Lord Vex"));
    EXPECT_EQ(work.line(16), QStringLiteral("old defence"));
    EXPECT_TRUE(scratchWrites.isEmpty());
}

TEST_F(CBConvert, ValueEndingWithCommaStopsWithRangeError)
{
    summary = CBSummary{1, 2, 3, Elf};
    paste(cbReport({"Orc", "1,000,", "500", "400", "300"}));
    EXPECT_THROW(convert(), RangeError);
    EXPECT_EQ(summary.CBSol, 1);
    EXPECT_EQ(summary.CBRace, Elf);
}

TEST_F(CBConvert, ShortRaceLineFailsAfterAllFourValues)
{
    summary.CBRace = Human;
    const char *raceLines[] = {"Race", "Race Ha"};
    for (const char *raceLine : raceLines) {
        QStringList lines = cbReport(orc);
        lines[1] = QString::fromUtf8(raceLine);
        paste(lines);
        EXPECT_THROW(convert(), RangeError) << raceLine;
        EXPECT_EQ(summary.CBSol, 1000);
        EXPECT_EQ(summary.CBDef, 400);
        EXPECT_EQ(summary.CBElite, 300);
        EXPECT_EQ(summary.CBRace, Human);
        EXPECT_EQ(memo.lines(), lines);
        EXPECT_TRUE(scratchWrites.isEmpty());
    }
}

TEST_F(CBConvert, ShortOrEmptyReportFailsOnTheFirstMissingValue)
{
    const QStringList reports[] = {QStringList(), cbReport(orc).mid(0, 26), cbReport(orc).mid(0, 23)};
    for (const QStringList &lines : reports) {
        paste(lines);
        try {
            convert();
            ADD_FAILURE() << lines.size() << " lines converted";
        } catch (const ConvertError &e) {
            EXPECT_EQ(e.message(), QStringLiteral("'' is not a valid integer value")) << lines.size();
        }
    }
}

} // namespace
