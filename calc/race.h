// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>
#include <optional>

namespace kitwork {

// The seven races, in the order every race list and table of the program
// uses, so a list index is a race number.
enum Race : int { Avian = 0, Dwarf, Elf, Faery, Halfling, Human, Orc };

inline constexpr int NumberOfRaces = 7;

inline constexpr bool isRace(int value)
{
    return value >= 0 && value < NumberOfRaces;
}

// The races' names, as the kingdom page shows them. Every other part of the
// program (the kingdom, CB and SoM readers, the calculator) speaks of races
// by these numbers and takes their names and units from here.
inline constexpr std::array<const char *, NumberOfRaces> raceNames{"Avian",    "Dwarf", "Elf", "Faery",
                                                                   "Halfling", "Human", "Orc"};

// The calculator's race lists have always read "Feary" for the fourth race,
// and players pick it by that name there, while the province view spells it
// "Faery": the two spellings are both kept on purpose.
inline constexpr std::array<const char *, NumberOfRaces> raceListNames = [] {
    std::array<const char *, NumberOfRaces> names = raceNames;
    names[Faery] = "Feary";
    return names;
}();

// The captions of the Kingdom page's count of each race, in race order.
inline constexpr std::array<const char *, NumberOfRaces> raceCountCaptions{
    "Avians:", "Dwarfs:", "Elfs:", "Faerys:", "Halflings:", "Humans:", "Orcs:"};

// The name of a race number; empty for a number that is no race.
QString raceName(int race);

// The items of a race list, in race order, so an item's index is its race.
QStringList raceListItems();

// The race whose name has its second letter at character `position` of the
// line (counted from 1): the letter after the capital tells the races apart,
// and after an "a" the next one tells Faery from Halfling. None for any other
// letter; "Range check error" when a letter it needs is missing.
std::optional<Race> raceFromSecondLetter(QStringView line, int position);

} // namespace kitwork
