// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

// The opponent's race and army read out of a pasted military report: the
// soldiers on line 4, the defensive units on line 6, the elite units and
// the race on line 7. Each read line is a first word, a space, the number,
// a space, then anything.

#include "calc/race.h"
#include "platform/text_lines.h"

#include <QString>

#include <optional>

namespace kitwork {

// What the import has found so far, each figure as soon as it is read.
struct MilitaryReport {
    std::optional<Race> race; // none when line 7 names no race
    std::optional<qint32> soldiers;
    std::optional<qint32> defensiveUnits;
    std::optional<qint32> eliteUnits;
};

// The race named by line 7's elite unit, from its first character and for
// "B" its third; none when the first character names no race. Throws
// RangeError when a character it reads is missing.
std::optional<Race> eliteUnitRace(const QString &line7);

// The number that starts at character `start` and runs up to the next space.
// The whole token is read, however long; a figure beyond the 32-bit range
// throws ConvertError rather than wrapping. Throws RangeError when the line
// ends before that space.
qint32 readTokenAt(const QString &line, int start);

// The number right after the line's first space.
qint32 readTokenAfterFirstSpace(const QString &line);

// The SoM page's rule: race, soldiers, defensive units, elite units, in
// this order, into `found`. The elves' elite unit name has two words, so when
// the race chosen by then is Elf the elite count is read from character 11;
// that is the race found on line 7 or, when line 7 names none, the race the
// opponent's list showed before (`selectedBefore`). An error stops it where
// it happens, with the figures read before it in `found`.
void importMilitaryReport(const TextLines &report, Race selectedBefore, MilitaryReport &found);

} // namespace kitwork
