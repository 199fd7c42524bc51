// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/unit_table.h"
#include "platform/extended.h"

#include <QtGlobal>

namespace kitwork {

// The figures users compare with the game's own depend on the rounding of
// every step near whole numbers, so the product is formed in x87 extended
// precision (Extended) and nothing wider or narrower.

// Index of a relation box's chosen item; -1 when none is chosen.
enum RelationIndex : int { NoneChosen = -1, NoRelation = 0, Peace = 1, Unfriendly = 2, AtWar = 3 };

// The on/off modifiers of the Calculator page.
struct Switches {
    bool random = true;
    bool protect = true;
    bool raze = false;
    bool oppRegent = false;
    bool youRegent = false;
    int oppRelation = NoneChosen;
    int youRelation = NoneChosen;
};

// The eight single-precision factors, in the order the product applies them:
// the first five multiply, the last three divide.
struct Factors {
    float guard = 1;
    float random = 1;
    float strongholds = 1;
    float oppRelation = 1;
    float oppRegent = 1;
    float youRegent = 1;
    float youRelation = 1;
    float raze = 1;
};

// Percentages above 10 count as 10; there is no lower bound.
float capPercent(float percent);
// single((g * 3) * 0.01 + 1), formed in extended precision.
float guardFactor(float guardPercent);
// single(100 / (s * 3 + 100)), formed in extended precision.
float strongholdsFactor(float strongholdPercent);
float oppRelationFactor(int relation);
float youRelationFactor(int relation);

// Every factor for the given (uncapped) percentages and switches.
Factors factorsFor(float guardPercent, float strongholdPercent, const Switches &switches);

// soldiers + defensive units and elite units at the race's defence points;
// "Integer overflow" beyond 32 bits.
qint32 basePoints(qint32 soldiers, qint32 defensive, qint32 elite, const UnitRow &opponent);

// The base points times and divided by the factors, in extended precision
// and in their fixed order.
Extended defenceProduct(qint32 base, const Factors &factors);

// Cuts toward zero; "Integer overflow" when the whole number needs more than
// 32 bits, where a wrapped figure would look like a real one.
qint32 truncToInt32(const Extended &value);

// The protection spell's tenth, taken from the whole number.
qint32 applyProtection(qint32 defence);

// Total defence points from the base points, percentages and switches.
qint32 totalDefence(qint32 base, float guardPercent, float strongholdPercent, const Switches &switches);

} // namespace kitwork
