// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#include "kingdom/kingdom_ranking.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <utility>

namespace kitwork {

void rankProvinces(const KingdomTable::PerSlot<float> &values, int nrProv,
                   KingdomTable::PerSlot<qint32> &ranking)
{
    const int n = qBound(0, nrProv, KingdomTable::MaxProvinces);
    // (key, slot); the product of a float and 1000 is exact in double, so
    // the key is rounded once, to single precision.
    std::array<std::pair<float, qint32>, KingdomTable::MaxProvinces> keyed{};
    for (int s = 1; s <= n; ++s)
        keyed[s - 1] = {float(double(values[s]) * 1000.0), s};
    std::stable_sort(keyed.begin(), keyed.begin() + n,
                     [](const auto &a, const auto &b) { return a.first > b.first; });
    ranking[0] = 0;
    for (int place = 1; place <= n; ++place)
        ranking[place] = keyed[place - 1].second;
}

void Sortera(KingdomTable &table)
{
    rankProvinces(table.ProvNWperAcre, table.NrProv, table.TopNWperAcre);
}

void SorteraNW(KingdomTable &table)
{
    rankProvinces(table.ProvNW, table.NrProv, table.TopNW);
}

void SorteraAcres(KingdomTable &table)
{
    rankProvinces(table.ProvAcres, table.NrProv, table.TopAcres);
}

} // namespace kitwork
