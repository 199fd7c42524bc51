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

namespace {

class Fields : public MilitaryReportTarget {
public:
    explicit Fields(Race selected) : race(selected) {}
    Race selectedRace() const override { return race; }
    void selectRace(Race r) override { race = r; }
    void setSoldiers(qint32) override {}
    void setDefensiveUnits(qint32) override {}
    void setEliteUnits(qint32) override {}

    Race race;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte is the race the list shows before the import.
    Fields fields(Race(data[0] % RaceCount));
    const StringLines report(
        QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1)));
    try {
        importMilitaryReport(report, fields);
    } catch (const KitError &) {
    }
    if (!isRace(fields.race))
        std::abort();
    return 0;
}
