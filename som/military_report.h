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

// Where the figures go, written one by one in the order they are read, so
// that an error leaves the earlier ones in place.
class MilitaryReportTarget {
public:
    virtual ~MilitaryReportTarget() = default;
    virtual Race selectedRace() const = 0;
    virtual void selectRace(Race race) = 0;
    virtual void setSoldiers(qint32 count) = 0;
    virtual void setDefensiveUnits(qint32 count) = 0;
    virtual void setEliteUnits(qint32 count) = 0;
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

// Reads the report into the target: race (kept as it was when line 7 names
// none), soldiers, defensive units, elite units. The elves' elite unit name
// has two words, so when the race selected by then is Elf the elite count is
// read from character 11.
void importMilitaryReport(const TextLines &report, MilitaryReportTarget &target);

} // namespace kitwork
