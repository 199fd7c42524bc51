// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/calculator.h"

namespace kitwork {

void calculate(const CalculatorInput &input, Calculation &found)
{
    // Clears the previous run's results first, so a throw below leaves `finished` false and only
    // this run's values behind.
    found = Calculation{};
    found.mode = input.mode;
    found.defence = calculateDefence(input.defence, input.decimalSeparator);
    if (input.mode == CalcMode::Tell) {
        if (found.defence)
            found.figures = tellFigures(*found.defence, input.youRace);
    } else {
        // Read even when there is no defence, so one run can find bad fields on both sides.
        found.own = ownPoints(input.army, input.youRace);
        if (found.own && found.defence)
            found.able = ableToGetThrough(*found.own, *found.defence);
    }
    found.finished = true;
}

} // namespace kitwork
