// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "calc/unit_table.h"

#include "platform/errors.h"

namespace kitwork {

const UnitRow &unitRow(int race)
{
    if (!isRace(race))
        throw RangeError();
    return UnitTable[static_cast<std::size_t>(race)];
}

} // namespace kitwork
