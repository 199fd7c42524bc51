// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include <QStringView>

#include <optional>

namespace kitwork {

// The seven races, in the order every race list and table of the program
// uses, so a list index is a race number.
enum Race : int { Avian = 0, Dwarf, Elf, Faery, Halfling, Human, Orc };

inline constexpr int RaceCount = 7;

inline constexpr bool isRace(int value)
{
    return value >= 0 && value < RaceCount;
}

// The race whose name has its second letter at character `position` of the
// line (counted from 1): the letter after the capital tells the races apart,
// and after an "a" the next one tells Faery from Halfling. None for any other
// letter; "Range check error" when a letter it needs is missing.
std::optional<Race> raceFromSecondLetter(QStringView line, int position);

} // namespace kitwork
