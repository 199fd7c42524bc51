// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The province report ("CB") turned into forum text. The report is read by
// fixed line numbers and character positions only; the forum text is built
// in a work area first and then moved over the report.

#include "calc/race.h"
#include "cb/cb_summary.h"
#include "platform/text_lines.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace kitwork {

// The number on one value line of a report. Lines under five characters go
// through the strict integer conversion; longer ones have their thousands
// commas skipped and are read as a leading number, so "12,345 men" gives
// 12345. A line ending with a comma throws RangeError; a figure beyond the
// 32-bit range throws ConvertError rather than wrapping.
qint32 readCBValue(const QString &line);

// The race named on the report's race line, by its 7th (and for "a" its 8th)
// character; none when the 7th matches no race. Throws RangeError when a
// character it reads is missing.
std::optional<Race> cbRace(const QString &raceLine);

// Points per unit of one race, as the converter counts them (its own table:
// Faery and Halfling differ from the calculator's).
struct CBFactors {
    int defensive;
    int eliteOnDefence;
    int offensive;
    int eliteOnOffence;
};
CBFactors cbFactors(Race race);

// Totals are counted in 64 bits: four 32-bit counts times small factors
// always fit, so a big army shows its true figure instead of a wrapped one.
struct CBTotals {
    qint64 defence;
    qint64 offence;
};
CBTotals cbTotals(Race race, const CBSummary &army, qint32 offensiveUnits);

// What the totals lines show when the report names no race we know: no
// figure at all rather than one that looks right.
QString unknownRaceTotal();

// The forum text's lines: the report's pairs, the soldiers and the two totals.
inline constexpr int CBForumLines = 18;

// What a conversion has found so far, each part as soon as it is found: the
// work area's lines (the 16 pair lines, then the two totals lines) and the
// two totals as the totals lines show them.
struct CBForumWork {
    QStringList lines;
    QString defenceTotal;
    QString offenceTotal;
};

// The CB Converter page's rule up to the forum text, in this order: the line
// pairs into the work area, the four values into the summary (each stored as
// soon as it is read), the race and the totals lines, and last the report's
// tail cut from the memo, which keeps the first 17 report lines and one more
// line for the forum text's last. An error stops it where it happens; what
// was written before stays, and the memo is untouched.
void convertCBReport(TextLines &memo, CBSummary &summary, CBForumWork &work);

// Writes the lines a conversion found into the page's work area, from its
// first line on, also when the conversion stopped short.
void placeInWorkArea(const CBForumWork &work, TextLines &area);

// Moves the work area's lines 0 to 17 into the memo, line 0 shortened to the
// heading that follows the report's 16-character lead-in. The page runs it
// as a step of its own (Button4Click), after convertCBReport.
void writeForumText(const TextLines &work, TextLines &memo);

} // namespace kitwork
