// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/defence_math.h"

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <optional>

namespace kitwork {

// The box a calculation shows when a field is not a number; the run goes on
// once the user has closed it.
inline constexpr const char *convertionErrorTitle = "Convertion Error";
QString convertionErrorText();

// An opponent's count field left exactly empty counts as "0"; blanks do not.
QString countOrZero(const QString &text);

// The fields and switches the defence is computed from, as typed.
struct DefenceInput {
    int oppRace = Avian;
    QString soldiers;
    QString defensive;
    QString elite;
    QString guardPercent;
    QString strongholdPercent;
    Switches switches;
};

// Reads the opponent's counts and then the two percentages, stopping at the
// first text that is not a number, and computes the total defence points.
// Empty when a field was not a number: the figure would depend on values
// never read, so there is none. Arithmetic faults throw MathError.
std::optional<qint32> calculateDefence(const DefenceInput &input, QChar decimalSeparator);
std::optional<qint32> calculateDefence(const DefenceInput &input);

// The smallest number of each of the player's units whose offence exceeds
// the defence (for a defence of 0 or more).
struct TellFigures {
    qint32 elite = 0;
    qint32 offensive = 0;
    qint32 soldiers = 0;
};
TellFigures tellFigures(qint32 defence, int youRace);

// The player's army, as typed. Empty fields are not numbers here.
struct OwnArmy {
    QString elite;
    QString offensive;
    QString soldiers;
};

// The army's offence points, read elite, offensive, soldiers and stopping at
// the first text that is not a number; empty in that case.
std::optional<qint32> ownPoints(const OwnArmy &army, int youRace);

// A tie gets through.
inline bool ableToGetThrough(qint32 own, qint32 defence)
{
    return own >= defence;
}

} // namespace kitwork
