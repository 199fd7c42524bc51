// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_table.h"

namespace kitwork {

void KingdomTable::clear()
{
    ProvName.fill(QString());
    ProvRace.fill(0);
    ProvAcres.fill(0.0f);
    ProvNW.fill(0.0f);
    ProvFame.fill(0);
    ProvNWperAcre.fill(0.0f);
    RaceCount.fill(0);
    NrDead = 0;
    stage = Stage::Cleared;
}

} // namespace kitwork
