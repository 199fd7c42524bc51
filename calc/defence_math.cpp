// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/defence_math.h"

#include "platform/checked_math.h"
#include "platform/errors.h"

namespace kitwork {

namespace {

// The exact single-precision values the game's modifiers were always taken as.
constexpr float randomMargin = 1.15f;
constexpr float razeMargin = 1.15f;
constexpr float tenPercent = 1.1f;
constexpr float peaceMargin = 1.2f;

} // namespace

float capPercent(float percent)
{
    return percent > 10.0f ? 10.0f : percent;
}

float guardFactor(float guardPercent)
{
    Extended x = Extended(guardPercent) * 3;
    // The double nearest 0.01, as always: the extended nearest could round a factor to another float.
    x *= Extended(0.01);
    x += 1;
    return toSingle(x);
}

float strongholdsFactor(float strongholdPercent)
{
    const Extended x = Extended(strongholdPercent) * 3 + 100;
    return toSingle(checkedDivide(100, x));
}

float oppRelationFactor(int relation)
{
    switch (relation) {
    case Peace:
        return peaceMargin;
    case Unfriendly:
        return tenPercent;
    default:
        return 1.0f;
    }
}

float youRelationFactor(int relation)
{
    return relation == AtWar ? tenPercent : 1.0f;
}

Factors factorsFor(float guardPercent, float strongholdPercent, const Switches &switches)
{
    Factors f;
    f.guard = guardFactor(capPercent(guardPercent));
    f.random = switches.random ? randomMargin : 1.0f;
    f.strongholds = strongholdsFactor(capPercent(strongholdPercent));
    f.oppRelation = oppRelationFactor(switches.oppRelation);
    f.oppRegent = switches.oppRegent ? tenPercent : 1.0f;
    f.youRegent = switches.youRegent ? tenPercent : 1.0f;
    f.youRelation = youRelationFactor(switches.youRelation);
    f.raze = switches.raze ? razeMargin : 1.0f;
    return f;
}

qint32 basePoints(qint32 soldiers, qint32 defensive, qint32 elite, const UnitRow &opponent)
{
    const qint32 units = checkedMultiply(defensive, opponent.defUnit);
    const qint32 elites = checkedMultiply(elite, opponent.defElite);
    return checkedAdd(checkedAdd(checkedMultiply(soldiers, opponent.defSoldier), units), elites);
}

Extended defenceProduct(qint32 base, const Factors &factors)
{
    // Every operation is rounded to the 64-bit significand, in exactly this
    // order.
    Extended x = base;
    x *= factors.guard;
    x *= factors.random;
    x *= factors.strongholds;
    x *= factors.oppRelation;
    x *= factors.oppRegent;
    x /= factors.youRegent;
    x /= factors.youRelation;
    x /= factors.raze;
    return x;
}

qint32 truncToInt32(const Extended &value)
{
    // Both bounds are exact; a NaN fails the test as well.
    if (!(value > Extended(-2147483649.0) && value < Extended(2147483648.0)))
        throw MathError(QString::fromLatin1(msg::intOverflow));
    return static_cast<qint32>(value.truncToInt64());
}

qint32 applyProtection(qint32 defence)
{
    // The double nearest 1.1, widened exactly, as the protection has always been multiplied by.
    return truncToInt32(Extended(defence) * Extended(1.1));
}

qint32 totalDefence(qint32 base, float guardPercent, float strongholdPercent, const Switches &switches)
{
    const qint32 d =
        truncToInt32(defenceProduct(base, factorsFor(guardPercent, strongholdPercent, switches)));
    return switches.protect ? applyProtection(d) : d;
}

} // namespace kitwork
