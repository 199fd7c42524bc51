// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "som/military_report.h"

#include "platform/numbers.h"

namespace kitwork {

namespace {

constexpr int soldiersLine = 4;
constexpr int defensiveLine = 6;
constexpr int eliteLine = 7;

// "Elf Lords" and its space take the first ten characters.
constexpr int elfEliteNumberStart = 11;

} // namespace

std::optional<Race> eliteUnitRace(const QString &line7)
{
    switch (charAt(line7, 1).unicode()) {
    case u'D': // Drakes
        return Avian;
    case u'B': // Beastmasters, Berserkers
        return charAt(line7, 3) == u'a' ? Faery : Dwarf;
    case u'E': // Elf Lords
        return Elf;
    case u'H': // Half-Giants
        return Halfling;
    case u'K': // Knights
        return Human;
    case u'O': // Ogres
        return Orc;
    default:
        return std::nullopt;
    }
}

qint32 readTokenAt(const QString &line, int start)
{
    // The first character is taken whatever it is, even a space: with two
    // spaces before the number the token starts with one, which the reading
    // skips. The space that ends the token must be there.
    int end = start + 1;
    while (charAt(line, end) != u' ')
        ++end;
    const QString token = line.mid(start - 1, end - start);
    return readLeadingInt32(token, token);
}

qint32 readTokenAfterFirstSpace(const QString &line)
{
    int p = 1;
    while (charAt(line, p) != u' ')
        ++p;
    return readTokenAt(line, p + 1);
}

void importMilitaryReport(const TextLines &report, Race selectedBefore, MilitaryReport &found)
{
    const QString line7 = report.line(eliteLine);
    found.race = eliteUnitRace(line7);
    found.soldiers = readTokenAfterFirstSpace(report.line(soldiersLine));
    found.defensiveUnits = readTokenAfterFirstSpace(report.line(defensiveLine));
    const Race selected = found.race.value_or(selectedBefore);
    found.eliteUnits =
        selected == Elf ? readTokenAt(line7, elfEliteNumberStart) : readTokenAfterFirstSpace(line7);
}

} // namespace kitwork
