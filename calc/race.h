#pragma once

namespace kitwork {

// The seven races, in the order every race list and table of the program
// uses, so a list index is a race number.
enum Race : int { Avian = 0, Dwarf, Elf, Faery, Halfling, Human, Orc };

inline constexpr int RaceCount = 7;

inline constexpr bool isRace(int value)
{
    return value >= 0 && value < RaceCount;
}

} // namespace kitwork
