// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/calc_mode.h"
#include "calc/calculation.h"

#include <optional>

namespace kitwork {

// Everything one run of the calculator reads from its page.
struct CalculatorInput {
    DefenceInput defence;
    QChar decimalSeparator = u'.'; // the user's locale's, for the percentages
    CalcMode mode = CalcMode::Tell;
    int youRace = Avian;
    OwnArmy army; // read in Check mode only
};

// What one run found, written the moment it is found. The page shows it
// whether the run finished or threw.
struct Calculation {
    CalcMode mode = CalcMode::Tell;
    // False when an arithmetic fault (a figure beyond the 32-bit range)
    // stopped the run: what it found then belongs to no whole result, and
    // the page shows none of it rather than a new defence beside an earlier
    // army's figures.
    bool finished = false;
    // Empty when an opponent's field or a percentage was no number: the
    // first "Convertion Error" box.
    std::optional<qint32> defence;
    // Tell mode, when there is a defence.
    std::optional<TellFigures> figures;
    // Check mode: empty when an own-army field was no number (the second
    // box); the verdict needs both figures.
    std::optional<qint32> own;
    std::optional<bool> able;
};

// The whole calculation, every step in order: the defence, then the Tell
// figures or the own army's points and the verdict. Throws MathError (and
// RangeError for a race outside the table) at the first fault, with `found`
// holding what came before it.
void calculate(const CalculatorInput &input, Calculation &found);

} // namespace kitwork
