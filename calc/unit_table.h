// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/race.h"

#include <QtGlobal>

#include <array>

namespace kitwork {

// What one race fields: the captions shown for its units and the points each
// unit is worth. Defence points count when the race is the opponent, offence
// points when it is the player's own.
struct UnitRow {
    const char *oppDefCaption;
    const char *oppEliteCaption;
    const char *offName;
    const char *eliteName;
    qint32 defSoldier;
    qint32 defUnit;
    qint32 defElite;
    qint32 offSoldier;
    qint32 offUnit;
    qint32 offElite;
};

// One row per race, in race order. The odd ones out are deliberate: the
// Halfling defensive unit is worth 4, the Elf offensive unit 4 and its elite 3
// in offence, the Faery elite 8 in defence but only 1 in offence. The CB
// converter counts with a table of its own (cbFactors), whose Faery and
// Halfling rows are these two swapped; that difference is deliberate too.
inline constexpr const char *archersCaption = "Archers:";
inline constexpr const char *swordsmenName = "Swordsmen";
inline constexpr std::array<UnitRow, NumberOfRaces> UnitTable{{
    {"Griffins:", "Drakes:", "Harpies", "Drakes", 1, 3, 3, 1, 3, 6},
    {archersCaption, "Berserkers:", "Axemen", "Berserkers", 1, 3, 6, 1, 3, 6},
    {archersCaption, "Elf Lords:", "Heroes", "Elf Lords", 1, 3, 6, 1, 4, 3},
    {"Magicians:", "Beastmasters:", swordsmenName, "Beastmasters", 1, 3, 8, 1, 3, 1},
    {archersCaption, "Half-Giants:", "Spearmen", "Half-Giants", 1, 4, 4, 1, 3, 4},
    {archersCaption, "Knights:", swordsmenName, "Knights", 1, 3, 4, 1, 3, 5},
    {"Hammerthrowers:", "Ogres:", "Warriors", "Ogres", 1, 3, 2, 1, 3, 7},
}};

// Every race's common unit, on the Calculator page and in the CB forum text.
inline constexpr const char *soldiersName = "Soldiers";

// The row of a race list's chosen index; "Range check error" for an index
// that is no race, rather than reading past the table.
const UnitRow &unitRow(int race);

} // namespace kitwork
