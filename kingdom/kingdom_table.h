// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "calc/race.h"

#include <QString>
#include <QtGlobal>

#include <array>

namespace kitwork {

// The kingdom read from the last pasted kingdom page. Slots 1..NrProv are the
// provinces in page order, slot 0 the kingdom as a whole. The value exactly 1
// in acres, networth or fame marks a dead province for that field.
struct KingdomTable {
    static constexpr int MaxProvinces = 25;
    static constexpr int Slots = MaxProvinces + 1;

    template <typename T> using PerSlot = std::array<T, Slots>;

    PerSlot<QString> ProvName{};
    PerSlot<qint32> ProvRace{};
    std::array<qint32, NumberOfRaces> RaceCount{};
    PerSlot<float> ProvAcres{};
    PerSlot<float> ProvNW{};
    PerSlot<qint32> ProvFame{};
    PerSlot<float> ProvNWperAcre{};
    qint32 NrProv = 0;
    qint32 NrDead = 0;
    PerSlot<qint32> TopNWperAcre{};
    PerSlot<qint32> TopNW{};
    PerSlot<qint32> TopAcres{};
    // How far the last conversion got. A conversion that fails leaves the
    // table as far as it had written it: the province list is shown only
    // once the page is read, the figures once they are complete, and the
    // rank lists, which a failure leaves from the previous page, are read
    // only when they were computed from this one.
    enum class Stage { Cleared, Read, Averaged, Ranked };
    Stage stage = Stage::Cleared;

    // Empties every per-province slot, the race counts and NrDead, and sets
    // the stage back to Cleared. NrProv and the rank lists themselves are
    // left alone: the parser and the rankings rewrite them.
    void clear();
};

// The provinces the averages divide by: dead ones count by the networth
// block alone, whatever their acres or fame lines say.
inline qint32 livingProvinces(const KingdomTable &table)
{
    return table.NrProv - table.NrDead;
}

} // namespace kitwork
