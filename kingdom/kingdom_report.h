// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Vestaran Kitwork developers

#pragma once

#include "kingdom/kingdom_table.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace kitwork {

// The forum report of the Kingdom page: the ticked totals and averages and,
// on request, a top list of provinces, as plain text lines.

enum class TopListKind { NWperAcre, NW, Acres };

// One ticked figure of the "Entire Kingdom" box, in report order:
// total networth, total acres, networth per acre, average networth,
// average acres, average fame.
struct ReportFigure {
    bool ticked = false;
    QString caption; // the value label's text, copied as it stands
};

// The figures of the "Entire Kingdom" box a report can carry.
inline constexpr int ReportFigureCount = 6;

struct ReportChoices {
    std::array<ReportFigure, ReportFigureCount> figures;
    bool topList = false;
    TopListKind kind = TopListKind::NWperAcre;
    QString topCountText; // as typed; converted even without a top list
};

struct KingdomReport {
    static constexpr int Lines = 34;
    QStringList lines; // exactly Lines lines, the unused ones empty
    // The last top count or place number written; none without a top list.
    std::optional<qint32> lastNumber;
};

// Throws the conversion error of the top count before building anything.
// `provinceNames` is the province list, entry s - 1 naming slot s. A place
// is listed only while it holds a province of that list, so a count above
// the kingdom's provinces lists each province once and no stale rank entry,
// and rank lists left over from an earlier page (a failed conversion) list
// no places at all.
KingdomReport buildKingdomReport(const ReportChoices &choices, const KingdomTable &table,
                                 const QStringList &provinceNames);

} // namespace kitwork
