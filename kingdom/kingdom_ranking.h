// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "kingdom/kingdom_table.h"

namespace kitwork {

// Ranks slots 1..nrProv by value, largest first, into entries 1..nrProv of
// `ranking`; entry 0 becomes 0 and the entries above nrProv keep what they
// held. Values are compared as value x 1000 in single precision, so values
// that round to the same key are tied, and ties go to the lower slot.
void rankProvinces(const KingdomTable::PerSlot<float> &values, int nrProv,
                   KingdomTable::PerSlot<qint32> &ranking);

// The table's three rankings, by networth per acre, networth and acres, each
// into its own rank list. The conversion runs them in this order.
void Sortera(KingdomTable &table);
void SorteraNW(KingdomTable &table);
void SorteraAcres(KingdomTable &table);

} // namespace kitwork
