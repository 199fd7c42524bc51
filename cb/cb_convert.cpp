// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "cb/cb_convert.h"

#include "calc/unit_table.h"
#include "platform/errors.h"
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

// The first report line deleted to make room for the forum text, and how
// often: reports up to 117 lines end with exactly the forum text's lines.
constexpr int firstTailLine = 17;
constexpr int tailDeletions = 100;

// Line 0 keeps the whole title here; the forum text cuts it when it is moved.
QStringList pairLines(const TextLines &report)
{
    QStringList work{report.line(0), report.line(1), report.line(2) + report.line(9)};
    for (int k = 3; k <= 8; ++k)
        work.append(report.line(k) + u' ' + report.line(k + 7));
    work.append(QString::fromLatin1(soldiersName) + report.line(soldiersLine));
    for (int k = 10; k <= 15; ++k)
        work.append(report.line(k + 7) + u' ' + report.line(k + 14));
    return work;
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
    // The converter's own table, not the calculator's UnitTable: its Faery
    // and Halfling rows are swapped against UnitTable's, on purpose. Each
    // page keeps the figures its users know from it, so neither table is to
    // be "corrected" from the other.
    static constexpr std::array<CBFactors, NumberOfRaces> table{{
        {3, 3, 3, 6}, // Avian
        {3, 6, 3, 6}, // Dwarf
        {3, 6, 4, 3}, // Elf
        {4, 4, 3, 4}, // Faery
        {3, 8, 3, 1}, // Halfling
        {3, 4, 3, 5}, // Human
        {3, 2, 3, 7}, // Orc
    }};
    if (!isRace(race))
        throw RangeError();
    return table[std::size_t(race)];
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

void convertCBReport(TextLines &memo, CBSummary &summary, CBForumWork &work)
{
    work.lines = pairLines(memo);

    summary.CBSol = readCBValue(memo.line(soldiersLine));
    const qint32 offensiveUnits = readCBValue(memo.line(offensiveLine));
    summary.CBDef = readCBValue(memo.line(defensiveLine));
    summary.CBElite = readCBValue(memo.line(eliteLine));

    const std::optional<Race> race = cbRace(memo.line(raceLine));
    work.defenceTotal = work.offenceTotal = unknownRaceTotal();
    if (race) {
        summary.CBRace = *race;
        const CBTotals totals = cbTotals(*race, summary, offensiveUnits);
        work.defenceTotal = QString::number(totals.defence);
        work.offenceTotal = QString::number(totals.offence);
    }
    work.lines.append(QStringLiteral("Total defence points ") + work.defenceTotal);
    work.lines.append(QStringLiteral("Total offence points ") + work.offenceTotal);

    for (int i = 0; i < tailDeletions; ++i)
        memo.remove(firstTailLine);
}

void placeInWorkArea(const CBForumWork &work, TextLines &area)
{
    for (int n = 0; n < work.lines.size(); ++n)
        area.replace(n, work.lines[n]);
}

void writeForumText(const TextLines &work, TextLines &memo)
{
    memo.replace(0, work.line(0).mid(leadInLength, headingLength));
    for (int n = 1; n < CBForumLines; ++n)
        memo.replace(n, work.line(n));
}

} // namespace kitwork
