// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "cb/cb_convert.h"

#include "platform/numbers.h"

#include <array>

namespace kitwork {

namespace {

// Report lines holding the army, as the game prints its province report.
constexpr int raceLine = 1;
constexpr int soldiersLine = 23;
constexpr int offensiveLine = 24;
constexpr int defensiveLine = 25;
constexpr int eliteLine = 26;

// The report's title starts with a lead-in of this many characters; the
// forum heading is what follows, cut to fit a forum title.
constexpr int leadInLength = 16;
constexpr int headingLength = 51;

constexpr int forumLines = 18;

void writePairs(const TextLines &report, TextLines &work)
{
    work.replace(0, report.line(0));
    work.replace(1, report.line(1));
    work.replace(2, report.line(2) + report.line(9));
    for (int k = 3; k <= 8; ++k)
        work.replace(k, report.line(k) + u' ' + report.line(k + 7));
    work.replace(9, QStringLiteral("Soldiers") + report.line(soldiersLine));
    for (int k = 10; k <= 15; ++k)
        work.replace(k, report.line(k + 7) + u' ' + report.line(k + 14));
}

} // namespace

qint32 readCBValue(const QString &line)
{
    if (line.size() < 5)
        return strToInt(line);
    const int n = int(line.size());
    QString digits;
    digits.reserve(n);
    for (int p = 1; p <= n; ++p) {
        // A comma is skipped, and whatever follows it is taken unseen: a
        // trailing comma therefore reads past the end of the line.
        if (charAt(line, p) == u',')
            ++p;
        digits += charAt(line, p);
    }
    return readLeadingInt32(digits, line);
}

std::optional<Race> cbRace(const QString &raceLine)
{
    // The race name starts at character 6.
    return raceFromSecondLetter(raceLine, 7);
}

CBFactors cbFactors(Race race)
{
    static constexpr std::array<CBFactors, RaceCount> table{{
        {3, 3, 3, 6}, // Avian
        {3, 6, 3, 6}, // Dwarf
        {3, 6, 4, 3}, // Elf
        {4, 4, 3, 4}, // Faery
        {3, 8, 3, 1}, // Halfling
        {3, 4, 3, 5}, // Human
        {3, 2, 3, 7}, // Orc
    }};
    return table.at(race);
}

CBTotals cbTotals(Race race, const CBSummary &army, qint32 offensiveUnits)
{
    const CBFactors f = cbFactors(race);
    const qint64 soldiers = army.CBSol;
    return {soldiers + qint64(army.CBDef) * f.defensive + qint64(army.CBElite) * f.eliteOnDefence,
            soldiers + qint64(offensiveUnits) * f.offensive + qint64(army.CBElite) * f.eliteOnOffence};
}

QString unknownRaceTotal()
{
    return QStringLiteral("unknown (race not recognised)");
}

void buildForumWork(const TextLines &report, TextLines &work, CBSummary &summary, const ScratchField &scratch)
{
    writePairs(report, work);

    summary.CBSol = readCBValue(report.line(soldiersLine));
    const qint32 offensiveUnits = readCBValue(report.line(offensiveLine));
    summary.CBDef = readCBValue(report.line(defensiveLine));
    summary.CBElite = readCBValue(report.line(eliteLine));

    QString defence = unknownRaceTotal();
    QString offence = unknownRaceTotal();
    if (const std::optional<Race> race = cbRace(report.line(raceLine))) {
        summary.CBRace = *race;
        const CBTotals totals = cbTotals(*race, summary, offensiveUnits);
        defence = QString::number(totals.defence);
        offence = QString::number(totals.offence);
    }
    work.replace(16, QStringLiteral("Total defence points ") + scratch(defence));
    work.replace(17, QStringLiteral("Total offence points ") + scratch(offence));
}

void clearReportTail(TextLines &report)
{
    for (int i = 0; i < 100; ++i)
        report.remove(17);
}

void writeForumText(const TextLines &work, TextLines &memo)
{
    memo.replace(0, work.line(0).mid(leadInLength, headingLength));
    for (int n = 1; n < forumLines; ++n)
        memo.replace(n, work.line(n));
}

} // namespace kitwork
