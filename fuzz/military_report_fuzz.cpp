// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

// Any pasted military report fills the opponent's fields or stops with one
// of our errors; it never crashes or hangs, and the race stays a race.

#include "platform/errors.h"
#include "som/military_report.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

using namespace kitwork;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is the race the list shows before the import.
    const Race selected = Race(data[0] % NumberOfRaces);
    const StringLines report(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    MilitaryReport found;
    try {
        importMilitaryReport(report, selected, found);
    } catch (const KitError &) {
    }
    if (found.race && !isRace(*found.race))
        std::abort();
    // Each figure is found only after the one before it.
    if ((found.eliteUnits && !found.defensiveUnits) || (found.defensiveUnits && !found.soldiers))
        std::abort();
    return 0;
}
