// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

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
    std::array<qint32, 7> RaceCount{};
    PerSlot<float> ProvAcres{};
    PerSlot<float> ProvNW{};
    PerSlot<qint32> ProvFame{};
    PerSlot<float> ProvNWperAcre{};
    qint32 NrProv = 0;
    qint32 NrDead = 0;
    PerSlot<qint32> TopNWperAcre{};
    PerSlot<qint32> TopNW{};
    PerSlot<qint32> TopAcres{};
    // Whether the rank lists were computed from the table as it stands. A
    // conversion that fails before ranking leaves the previous page's lists
    // behind, and they must not be read against this page's provinces.
    bool Ranked = false;

    // Empties every per-province slot, the race counts and NrDead, and marks
    // the rank lists as not belonging to the table. NrProv and the rank lists
    // themselves are left alone: the parser and the rankings rewrite them.
    void clear();
};

} // namespace kitwork
