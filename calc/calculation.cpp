// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/calculation.h"

#include "platform/checked_math.h"
#include "platform/errors.h"
#include "platform/numbers.h"

namespace kitwork {

namespace {

// A percentage as a single-precision value. A text that is no number is a
// conversion error; one beyond the single range is an arithmetic fault.
bool readPercent(const QString &text, QChar decimalSeparator, float &value)
{
    Extended read;
    try {
        read = strToReal(text, decimalSeparator);
    } catch (const ConvertError &) {
        return false;
    }
    // Done outside the try, so a value too large for a float throws out to the caller instead of
    // coming back as false.
    value = toSingle(read);
    return true;
}

} // namespace

QString convertionErrorText()
{
    return QString(29, u' ') +
           QStringLiteral("ERROR!!!!!!!!!\n Make sure you only have numbers in the textboxes.");
}

QString countOrZero(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

std::optional<qint32> calculateDefence(const DefenceInput &input, QChar decimalSeparator)
{
    // Looked up before any text is read, so a race outside the table throws even when a field is
    // bad too.
    const UnitRow &opponent = unitRow(input.oppRace);
    qint32 soldiers = 0;
    qint32 defensive = 0;
    qint32 elite = 0;
    float guard = 0;
    float strongholds = 0;
    // Short-circuits: a field after the first failure is never read.
    const bool read = tryStrToInt(input.soldiers, soldiers) && tryStrToInt(input.defensive, defensive) &&
                      tryStrToInt(input.elite, elite) &&
                      readPercent(input.guardPercent, decimalSeparator, guard) &&
                      readPercent(input.strongholdPercent, decimalSeparator, strongholds);
    if (!read)
        return std::nullopt;
    // For an Avian opponent with 100 soldiers, 10 defensive units and 10 elites the base is 100 +
    // 30 + 30 = 160. With both percentages 0 and the default switches, 160 times 1.15f is just
    // under 184 and is cut to 183; protection then makes it 201.
    const qint32 base = basePoints(soldiers, defensive, elite, opponent);
    return totalDefence(base, guard, strongholds, input.switches);
}

std::optional<qint32> calculateDefence(const DefenceInput &input)
{
    return calculateDefence(input, localeDecimalSeparator());
}

// Whole division drops the remainder, and the added 1 keeps the offence strictly above the defence
// even when it divides evenly. Against 201, Avians need 33 + 1 = 34 elites, worth 204. A soldier
// is worth 1, so a defence of 2147483647 overflows the last sum and throws.
TellFigures tellFigures(qint32 defence, int youRace)
{
    const UnitRow &own = unitRow(youRace);
    TellFigures figures;
    figures.elite = checkedAdd(intDivide(defence, own.offElite), 1);
    figures.offensive = checkedAdd(intDivide(defence, own.offUnit), 1);
    figures.soldiers = checkedAdd(intDivide(defence, own.offSoldier), 1);
    return figures;
}

std::optional<qint32> ownPoints(const OwnArmy &army, int youRace)
{
    const UnitRow &own = unitRow(youRace);
    qint32 elite = 0;
    qint32 offensive = 0;
    qint32 soldiers = 0;
    // Nothing is multiplied until all three counts are read, so a bad field gives an empty result
    // even where another count would overflow.
    if (!tryStrToInt(army.elite, elite) || !tryStrToInt(army.offensive, offensive) ||
        !tryStrToInt(army.soldiers, soldiers))
        return std::nullopt;
    const qint32 elites = checkedMultiply(elite, own.offElite);
    const qint32 units = checkedMultiply(offensive, own.offUnit);
    return checkedAdd(checkedAdd(elites, units), checkedMultiply(soldiers, own.offSoldier));
}

} // namespace kitwork
