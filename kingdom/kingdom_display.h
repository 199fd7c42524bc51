// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/race.h"
#include "kingdom/kingdom_table.h"
#include "platform/extended.h"

#include <QString>

#include <array>

namespace kitwork {

// The texts the Kingdom page shows for the table: the "Entire Kingdom" box
// and the view of one province.

// A real value cut toward zero and written as a decimal integer. A value
// beyond the 64-bit range prints its digits rather than fail.
QString truncatedText(const Extended &value);

struct KingdomCaptions {
    std::array<QString, RaceCount> raceCounts; // in race order
    QString totalNW;
    QString totalAcres;
    QString nwPerAcre;
    QString averageNW;
    QString averageAcres;
    QString averageFame;
};

// The captions of a completely converted table. Every text is computed
// before any is returned, so a failure writes none of them.
KingdomCaptions kingdomCaptions(const KingdomTable &table);

struct ProvinceView {
    QString caption;
    QString race;
    QString acres;
    QString networth;
    QString fame;
    QString nwPerAcre;
};

// The view of the province at list position `item` (-1: none chosen, which
// shows the kingdom as a whole under "Avarage"). `itemText` is that list
// entry, the province's name line.
ProvinceView provinceView(const KingdomTable &table, int item, const QString &itemText);

} // namespace kitwork
